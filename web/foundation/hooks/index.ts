export { useCollection, type Collection, type CollectionOptions } from "./useCollection";
export { useResizablePane, type ResizablePane, type ResizablePaneOptions } from "./useResizablePane";

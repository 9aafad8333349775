export { useCollection, type Collection, type CollectionOptions } from "./useCollection";
export { useResizablePane, type ResizablePane, type ResizablePaneOptions } from "./useResizablePane";
export { useDelayedSetting, TYPED_TEXT_DELAY_MS } from "./useDelayedSetting";
export { useVirtualRows, type VirtualRows, type VirtualRowsOptions } from "./useVirtualRows";
export { useTimedValue, type TimedValue } from "./useTimedValue";

/** The one open menu of the view: a thread's item menu (or its delete confirmation), the picker or the model menu. */
export type ChatMenu =
  | { kind: "item"; id: string }
  | { kind: "confirm"; id: string }
  | { kind: "picker"; id?: undefined }
  | { kind: "model"; id?: undefined }
  | null;

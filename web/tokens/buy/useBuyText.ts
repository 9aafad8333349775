import { useTableText } from "../useTableText";
import { BUYTOKEN_TEXTS } from "./texts";

export const useBuyText = () => useTableText(BUYTOKEN_TEXTS);

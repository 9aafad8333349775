import { useTableText } from "../useTableText";
import { REFERRAL_TEXTS } from "./texts";

export const useReferralText = () => useTableText(REFERRAL_TEXTS);

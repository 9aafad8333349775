export { TypingIndicator } from "./TypingIndicator";
export { SampleDataBanner } from "./SampleDataBanner";

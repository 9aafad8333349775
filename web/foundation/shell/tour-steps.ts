export type TourPlace = "center" | "right" | "bottom" | "left" | "top";

export interface TourStep {
  /** CSS selector of the element to spotlight. */
  target?: string;
  titleKey: string;
  titleEn: string;
  bodyKey: string;
  bodyEn: string;
  place: TourPlace;
}

export const TOUR_STEPS: readonly TourStep[] = [
  {
    place: "center",
    titleKey: "tour.welcome.title",
    titleEn: "Welcome to Korvane",
    bodyKey: "tour.welcome.body",
    bodyEn:
      "Your files stay on your device; AI runs in the cloud, metered by tokens (zero-retention). Here's a 30-second tour.",
  },
  {
    target: ".rail",
    place: "right",
    titleKey: "tour.apps.title",
    titleEn: "Your apps",
    bodyKey: "tour.apps.body",
    bodyEn: "Switch between Files, AI Chat and more here. Turn on additional apps from “All apps”.",
  },
  {
    target: ".chip.token",
    place: "bottom",
    titleKey: "tour.tokens.title",
    titleEn: "Your tokens",
    bodyKey: "tour.tokens.body",
    bodyEn:
      "This is your token balance. You get free tokens automatically each day — buy more anytime by clicking the chip.",
  },
  {
    target: ".avrow",
    place: "right",
    titleKey: "tour.settings.title",
    titleEn: "Settings & language",
    bodyKey: "tour.settings.body",
    bodyEn: "Open Settings from your avatar to switch language (English / Tiếng Việt), theme, and more.",
  },
  {
    place: "center",
    titleKey: "tour.done.title",
    titleEn: "You're all set",
    bodyKey: "tour.done.body",
    bodyEn: "That's it! You can reopen this tour anytime from the “?” button or Settings.",
  },
];

export const TOUR_SPOT_PADDING = 6;
const GAP = 14;
const MARGIN = 12;

export interface Box {
  top: number;
  left: number;
  width: number;
  height: number;
}

export interface Size {
  width: number;
  height: number;
}

/** Where the pop-up stands: centred, or the CSS offsets of a pop-up beside the spotlight. */
export type PopupPlacement =
  | { center: true }
  | { center: false; top?: number; left?: number; right?: number; bottom?: number };

/** The spotlight: the target's box grown by TOUR_SPOT_PADDING on every side. */
export function spotlightBox(rect: Box): Box {
  return {
    top: rect.top - TOUR_SPOT_PADDING,
    left: rect.left - TOUR_SPOT_PADDING,
    width: rect.width + 2 * TOUR_SPOT_PADDING,
    height: rect.height + 2 * TOUR_SPOT_PADDING,
  };
}

const clamp = (value: number, low: number, high: number) => Math.max(low, Math.min(value, Math.max(low, high)));

/**
 * Places the pop-up 14 px from the spotlight on the step's side. Along the side it starts level
 * with the spotlight (at least 12 px from the window's edge) and is then kept 12 px inside the
 * window, so a target near an edge (the avatar row at the bottom, the chips at the right) never
 * pushes the pop-up off screen.
 */
export function placeTourPopup(place: TourPlace | undefined, spot: Box | null, win: Size, pop: Size): PopupPlacement {
  const side = place ?? (spot ? "bottom" : "center");
  if (!spot || side === "center") return { center: true };
  const alongTop = clamp(Math.max(MARGIN, spot.top), MARGIN, win.height - pop.height - MARGIN);
  const alongLeft = clamp(Math.max(MARGIN, spot.left), MARGIN, win.width - pop.width - MARGIN);
  switch (side) {
    case "right":
      return { center: false, top: alongTop, left: spot.left + spot.width + GAP };
    case "left":
      return { center: false, top: alongTop, right: win.width - spot.left + GAP };
    case "top":
      return { center: false, left: alongLeft, bottom: win.height - spot.top + GAP };
    case "bottom":
      return { center: false, left: alongLeft, top: spot.top + spot.height + GAP };
  }
}

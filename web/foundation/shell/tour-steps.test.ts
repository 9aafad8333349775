import { describe, expect, it } from "vitest";
import { placeTourPopup, spotlightBox } from "./tour-steps";

const win = { width: 1200, height: 800 };
const pop = { width: 300, height: 180 };
const spot = { top: 100, left: 200, width: 60, height: 40 };

describe("tour pop-up placement", () => {
  it.each([
    ["right", spot, { top: 100, left: 274 }],
    ["left", spot, { top: 100, right: 1014 }],
    ["top", spot, { left: 200, bottom: 714 }],
    ["bottom", spot, { left: 200, top: 154 }],
    // Level with the spotlight, but at least 12 px from the window's edge.
    ["right", { ...spot, top: -6 }, { top: 12, left: 274 }],
    ["bottom", { ...spot, left: -6 }, { left: 12, top: 154 }],
    // Kept inside the window: a target low on the left, and one at the right edge.
    ["right", { top: 700, left: -6, width: 50, height: 50 }, { top: 608, left: 58 }],
    ["bottom", { top: 2, left: 1000, width: 150, height: 40 }, { left: 888, top: 56 }],
  ] as const)("%s of %j", (place, box, offsets) => {
    expect(placeTourPopup(place, box, win, pop)).toEqual({ center: false, ...offsets });
  });

  it.each([
    ["center with a spotlight", "center", spot],
    ["a side without a spotlight", "right", null],
    ["no place and no spotlight", undefined, null],
  ] as const)("centres for %s", (_, place, box) => {
    expect(placeTourPopup(place, box, win, pop)).toEqual({ center: true });
  });

  it("puts a step with a spotlight but no place below it", () => {
    expect(placeTourPopup(undefined, spot, win, pop)).toEqual({ center: false, left: 200, top: 154 });
  });

  it("grows the target's box by 6 px on every side", () => {
    expect(spotlightBox({ top: 44, left: 0, width: 54, height: 491 })).toEqual({ top: 38, left: -6, width: 66, height: 503 });
  });
});

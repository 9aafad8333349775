import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { ProductTour } from "./ProductTour";

const advance = (ms = 0) => act(() => vi.advanceTimersByTimeAsync(ms));
const seen = () => localStorage.getItem("korvane:setting.tour.seen");
const tour = () => screen.queryByRole("dialog", { name: "Product tour" });
const stepLine = () => document.querySelector(".tour-step")?.textContent;
const key = (target: Element | Window, name: string) => act(() => void fireEvent.keyDown(target, { key: name }));

/** A shell with the tour's targets and a sign-in dialog holding a field. */
function Page() {
  return (
    <>
      <nav className="rail" />
      <div className="chip token" />
      <div className="avrow" />
      <div role="dialog" aria-label="Sign in">
        <input aria-label="e-mail" />
        <button>Send code</button>
      </div>
      <ProductTour />
    </>
  );
}

async function openAtFirstStart() {
  render(<Page />);
  await advance(700);
}

describe("ProductTour", () => {
  beforeEach(() => {
    vi.useFakeTimers();
    localStorage.clear();
  });
  afterEach(() => vi.useRealTimers());

  it("opens 700 ms after a first start; Skip stores tour.seen and it does not open by itself again", async () => {
    const first = render(<Page />);
    await advance(699);
    expect(tour()).toBeNull();
    await advance(1);
    expect(stepLine()).toBe("1 of 5");
    fireEvent.click(screen.getByText("Skip"));
    expect(tour()).toBeNull();
    await advance();
    expect(seen()).toBe("true");
    first.unmount();

    render(<Page />);
    await advance(2000);
    expect(tour()).toBeNull();
    await act(() => void window.dispatchEvent(new Event("korvane:start-tour")));
    expect(stepLine()).toBe("1 of 5");
  });

  it("walks the steps with the keys and closes with Enter on the last", async () => {
    await openAtFirstStart();
    key(window, "ArrowLeft");
    expect(stepLine()).toBe("1 of 5");
    expect(screen.queryByText("Back")).toBeNull();
    key(window, "ArrowRight");
    key(window, "Enter");
    expect(stepLine()).toBe("3 of 5");
    key(window, "ArrowLeft");
    expect(stepLine()).toBe("2 of 5");
    key(window, "ArrowRight");
    key(window, "ArrowRight");
    key(window, "ArrowRight");
    expect(stepLine()).toBe("5 of 5");
    expect(screen.getByText("Done")).toBeInTheDocument();
    key(window, "Enter");
    expect(tour()).toBeNull();
    await advance();
    expect(seen()).toBe("true");
  });

  it("spotlights each step's target and places the pop-up beside it; no target dims the window", async () => {
    await openAtFirstStart();
    expect(document.querySelector(".tour-dim")).not.toBeNull();
    expect(document.querySelector(".tour-pop")).toHaveClass("tour-pop-center");
    const rail = document.querySelector(".rail")!;
    vi.spyOn(rail, "getBoundingClientRect").mockReturnValue(new DOMRect(0, 44, 54, 491));
    key(window, "ArrowRight");
    expect(document.querySelector<HTMLElement>(".tour-spot")!.style).toMatchObject({
      top: "38px",
      left: "-6px",
      width: "66px",
      height: "503px",
    });
    const pop = document.querySelector<HTMLElement>(".tour-pop")!;
    expect(pop).not.toHaveClass("tour-pop-center");
    expect(pop.style).toMatchObject({ top: "38px", left: "74px" });
    // The token chip has no box (jsdom lays nothing out), so it counts as not on screen.
    key(window, "ArrowRight");
    expect(document.querySelector(".tour-spot")).toBeNull();
    expect(document.querySelector(".tour-pop")).toHaveClass("tour-pop-center");
  });

  it("leaves keys typed into a field or another dialog alone", async () => {
    await openAtFirstStart();
    const field = screen.getByLabelText("e-mail");
    for (const name of ["Enter", "ArrowRight", "ArrowLeft", "Escape"]) key(field, name);
    key(screen.getByText("Send code"), "Enter");
    expect(stepLine()).toBe("1 of 5");
    key(document.body, "ArrowRight");
    expect(stepLine()).toBe("2 of 5");
    key(document.body, "Escape");
    expect(tour()).toBeNull();
  });
});

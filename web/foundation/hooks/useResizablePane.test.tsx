// The resizable pane in the browser mode, on the real storage layer (local storage).
import { act, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { STORAGE_PREFIX } from "../storage";
import { useResizablePane, type ResizablePaneOptions } from ".";

const CHAT_SIDE: ResizablePaneOptions = { settingKey: "chat.sideW", initial: 230, min: 180, max: 420 };

let writes: number;
const onSetting = (event: Event) => {
  if ((event as CustomEvent).detail.key === "chat.sideW") writes += 1;
};
const stored = () => JSON.parse(localStorage.getItem(`${STORAGE_PREFIX}setting.chat.sideW`) ?? "null");

function Pane(options: ResizablePaneOptions) {
  const pane = useResizablePane(options);
  return (
    <div>
      <aside data-testid="pane" data-loaded={pane.loaded} style={{ width: pane.width }} />
      <div className="pane-resizer" data-testid="handle" onMouseDown={pane.onResizerMouseDown} onDoubleClick={pane.onResizerDoubleClick} />
    </div>
  );
}

async function show(options: ResizablePaneOptions = CHAT_SIDE) {
  render(<Pane {...options} />);
  await act(async () => {});
  return { pane: screen.getByTestId("pane"), handle: screen.getByTestId("handle") };
}

beforeEach(() => {
  localStorage.clear();
  writes = 0;
  window.addEventListener("korvane:setting", onSetting);
});

afterEach(() => window.removeEventListener("korvane:setting", onSetting));

describe("useResizablePane", () => {
  it.each([
    [undefined, "230px"],
    [1000, "420px"],
    [100, "180px"],
    [300.6, "301px"],
    ["300", "230px"],
    [null, "230px"],
  ])("a stored width of %j shows %s", async (value, width) => {
    if (value !== undefined) localStorage.setItem(`${STORAGE_PREFIX}setting.chat.sideW`, JSON.stringify(value));
    const { pane } = await show();
    expect(pane.style.width).toBe(width);
    expect(pane.dataset.loaded).toBe("true");
  });

  it.each([
    [1, 60, "290px"],
    [1, 500, "420px"],
    [-1, -60, "290px"],
    [-1, 60, "180px"],
  ] as const)("with dir %i a drag of %i px gives %s, stored once on release", async (dir, dx, width) => {
    const { pane, handle } = await show({ ...CHAT_SIDE, dir });
    fireEvent.mouseDown(handle, { clientX: 400 });
    expect(document.body.style.cursor).toBe("col-resize");
    expect(document.body.style.userSelect).toBe("none");
    expect(handle).toHaveClass("dragging");
    fireEvent.mouseMove(window, { clientX: 400 + dx / 2 });
    fireEvent.mouseMove(window, { clientX: 400 + dx });
    expect(pane.style.width).toBe(width);
    expect(writes).toBe(0);

    fireEvent.mouseUp(window);
    await act(async () => {});
    expect(writes).toBe(1);
    expect(stored()).toBe(parseInt(width));
    expect(document.body.style.cursor).toBe("");
    expect(document.body.style.userSelect).toBe("");
    expect(handle).not.toHaveClass("dragging");
    fireEvent.mouseMove(window, { clientX: 0 });
    expect(pane.style.width).toBe(width);
  });

  it.each([
    [undefined, 230],
    [300, 300],
  ])("a double-click with resetTo %s sets and stores %i", async (resetTo, width) => {
    localStorage.setItem(`${STORAGE_PREFIX}setting.chat.sideW`, "400");
    const { pane, handle } = await show({ ...CHAT_SIDE, resetTo });
    fireEvent.doubleClick(handle);
    await act(async () => {});
    expect(pane.style.width).toBe(`${width}px`);
    expect(stored()).toBe(width);
  });
});

import { act, renderHook } from "@testing-library/react";
import { afterEach, beforeEach, expect, it, vi } from "vitest";
import { useTimedValue } from ".";

beforeEach(() => vi.useFakeTimers());
afterEach(() => vi.useRealTimers());

it("keeps a newer value its whole time although an older one's time runs out meanwhile", () => {
  const { result, unmount } = renderHook(() => useTimedValue<string>(3000));
  act(() => result.current.show("saved"));
  act(() => vi.advanceTimersByTime(2000));
  act(() => result.current.show("exported"));
  act(() => vi.advanceTimersByTime(2000));
  expect(result.current.value).toBe("exported");
  act(() => vi.advanceTimersByTime(1000));
  expect(result.current.value).toBeNull();
  act(() => result.current.show("again"));
  unmount();
  expect(vi.getTimerCount()).toBe(0);
});

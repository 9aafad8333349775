import { act, fireEvent, render, screen } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import { I18nProvider } from "../i18n";
import { STORAGE_PREFIX } from "../storage";
import { SampleDataBanner, TypingIndicator } from ".";

describe("TypingIndicator", () => {
  it("without a label renders only the three dots", () => {
    render(<TypingIndicator />);
    const status = screen.getByRole("status");
    expect(status).toHaveClass("ai-typing");
    expect(status).toHaveAttribute("aria-live", "polite");
    expect(status.children).toHaveLength(3);
    expect(status.querySelector(".ai-typing-label")).toBeNull();
  });

  it("shows a label after the dots", () => {
    render(<TypingIndicator label="Thinking…" />);
    expect(screen.getByRole("status").lastElementChild).toBe(screen.getByText("Thinking…"));
    expect(screen.getByText("Thinking…")).toHaveClass("ai-typing-label");
  });
});

describe("SampleDataBanner", () => {
  it("clears on a click, on Enter and on Space, and on no other key", () => {
    const onClear = vi.fn();
    render(<SampleDataBanner onClear={onClear} />);
    expect(screen.getByRole("note")).toHaveTextContent("Sample data — for demo only");
    const button = screen.getByRole("button", { name: "Clear sample data" });
    expect(button).toHaveAttribute("tabindex", "0");
    fireEvent.click(button);
    fireEvent.keyDown(button, { key: "Enter" });
    fireEvent.keyDown(button, { key: " " });
    fireEvent.keyDown(button, { key: "a" });
    expect(onClear).toHaveBeenCalledTimes(3);
  });

  it("speaks the chosen language", async () => {
    localStorage.setItem(`${STORAGE_PREFIX}setting.lang`, JSON.stringify("vi"));
    render(
      <I18nProvider>
        <SampleDataBanner onClear={() => {}} />
      </I18nProvider>,
    );
    await act(async () => {});
    expect(screen.getByRole("note")).toHaveTextContent("Dữ liệu mẫu — chỉ dùng để minh họa");
    expect(screen.getByRole("button", { name: "Xóa dữ liệu mẫu" })).toBeInTheDocument();
    localStorage.clear();
  });
});

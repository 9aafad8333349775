import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import userEvent from "@testing-library/user-event";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { DEFAULT_BRAND_KIT, SAMPLE_BRIEF, type MarketingOutput, type ScheduledPost } from "./model";
import { historyTitles, openView, renderView, resultText, sleep, store, stored } from "./testing";

vi.setConfig({ testTimeout: 20_000 });

const user = userEvent.setup();
const brief = () => screen.getByRole("textbox", { name: /Content \/ product description/ });
const pressed = (name: string | RegExp) => screen.getByRole("button", { name, pressed: true });
const row = (title: string) => within(document.querySelector<HTMLElement>(".mkleft")!).getByText(title).closest(".histitem") as HTMLElement;
const copyA = () => within(document.querySelector<HTMLElement>(".resacts")!).getByRole("button", { name: /^Cop(y|ied)$/ });

function output(fields: Partial<MarketingOutput>): MarketingOutput {
  return {
    id: "mk_t1",
    title: "Stored post",
    tpl: "Facebook Post",
    channel: "Facebook",
    length: "Medium",
    tone: "Professional",
    lang: "English",
    content: "Hello",
    tokens: 12,
    st: "dft",
    stLabel: "Draft",
    when: "today 10:00",
    createdAt: 1,
    ...fields,
  };
}

function stubClipboard(writeText: (text: string) => Promise<void>) {
  Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
}

beforeEach(() => localStorage.clear());
afterEach(() => {
  vi.useRealTimers();
  Reflect.deleteProperty(navigator, "clipboard");
});

describe("Marketing view frame", () => {
  it("opens a fresh workspace on its defaults: template, brief, choices, samples and brand kit", async () => {
    await openView();
    expect(pressed(/Facebook Post/)).toBeInTheDocument();
    expect(brief()).toHaveValue(SAMPLE_BRIEF);
    expect(pressed("Facebook")).toBeInTheDocument();
    expect(pressed("Medium")).toBeInTheDocument();
    expect(screen.getByLabelText("Tone")).toHaveValue("Friendly, approachable");
    expect(screen.getByLabelText("Language")).toHaveValue("English");
    expect(historyTitles()).toEqual([
      "Peach Orange Cold Brew",
      "VIP Customer Appreciation Email",
      "Coffee Trends 2026",
      "Morning Combo 39k",
      "The Secret to 18-Hour Cold Brewing",
    ]);
    expect(screen.getByText(DEFAULT_BRAND_KIT.name)).toBeInTheDocument();
    expect(screen.getByTitle("Primary #14A5E9")).toBeInTheDocument();
    expect(screen.getByText("No content yet")).toBeInTheDocument();
    expect(screen.getByText(/^Est\. ~[\d,]+ tokens · under 3 seconds$/)).toBeInTheDocument();
    // Opening writes nothing back.
    expect(stored("setting.marketing.compose.opts")).toBeNull();
    expect(stored("setting.marketing.compose.brief")).toBeNull();
  });

  it("applies stored choices, writes changes back, and keeps the brief within its limit", async () => {
    store("setting.marketing.compose.opts", { tpl: "SEO Blog", platform: "", length: "Long", tone: "Whispered", lang: "Vietnamese" });
    store("setting.marketing.leftW", 150);
    await openView();
    await waitFor(() => expect(pressed(/SEO Blog/)).toBeInTheDocument());
    expect(pressed("Facebook")).toBeInTheDocument();
    expect(pressed("Long")).toBeInTheDocument();
    // A value outside the set still applies and shows as itself.
    expect(screen.getByLabelText("Tone")).toHaveValue("Whispered");
    expect(screen.getByRole("option", { name: "Whispered" })).toBeInTheDocument();
    expect(document.querySelector<HTMLElement>(".mkleft")!.style.width).toBe("200px");

    await user.click(screen.getByRole("button", { name: "Instagram" }));
    await user.click(screen.getByRole("button", { name: /Video Script/ }));
    expect(stored("setting.marketing.compose.opts")).toEqual({ tpl: "Video Script", platform: "Instagram", length: "Long", tone: "Whispered", lang: "Vietnamese" });

    // The text area shows its limit; a longer stored brief is cut on the next write.
    expect(brief()).toHaveAttribute("maxLength", "4000");
    fireEvent.change(brief(), { target: { value: "x".repeat(5000) } });
    expect(screen.getByText("5,000 / 4,000")).toBeInTheDocument();
    await waitFor(() => expect(stored<string>("setting.marketing.compose.brief")).toHaveLength(4000));

    fireEvent.change(brief(), { target: { value: "   " } });
    expect(screen.getByRole("button", { name: "Generate" })).toBeDisabled();
  });

  it("drops a brief change that is less than 400 ms old when the view closes", async () => {
    const view = await openView();
    fireEvent.change(brief(), { target: { value: "A new idea" } });
    await sleep(100);
    view.unmount();
    await sleep(500);
    expect(stored("setting.marketing.compose.brief")).toBeNull();
  });

  it("edits the brand kit: Cancel keeps it, Save stores it", async () => {
    await openView();
    await user.click(screen.getByRole("button", { name: "Edit" }));
    const name = screen.getByRole("textbox", { name: "Name" });
    await user.clear(name);
    await user.type(name, "Sao Mai");
    await user.click(screen.getByRole("button", { name: "Cancel" }));
    expect(screen.getByText("Mộc Trà")).toBeInTheDocument();
    expect(stored("setting.marketing.brandkit")).toBeNull();

    await user.click(screen.getByRole("button", { name: "Edit" }));
    await user.type(screen.getByRole("textbox", { name: "Initials" }), "ABCD");
    expect(screen.getByRole("textbox", { name: "Initials" })).toHaveValue("MTA");
    fireEvent.input(screen.getByLabelText("Accent"), { target: { value: "#000000" } });
    await user.click(screen.getByRole("button", { name: "Save" }));
    expect(stored("setting.marketing.brandkit")).toEqual({ ...DEFAULT_BRAND_KIT, initials: "MTA", colors: ["#14a5e9", "#21c06a", "#000000", "#e9dcc4", "#1c2331"] });
    expect(screen.getByTitle("Accent #000000")).toBeInTheDocument();
  });

  it("toggles the left pane and closes it on choosing a template", async () => {
    await openView();
    const toggle = screen.getByRole("button", { name: "Templates & history" });
    await user.click(toggle);
    expect(toggle).toHaveAttribute("aria-pressed", "true");
    await waitFor(() => expect(stored("setting.marketing.leftOpen")).toBe(true));
    await user.click(screen.getByRole("button", { name: /LinkedIn Post/ }));
    expect(toggle).toHaveAttribute("aria-pressed", "false");
    expect(stored("setting.marketing.leftOpen")).toBe(false);
  });
});

describe("Marketing result pane", () => {
  it("shows an opened output as text, never as markup, and compares nothing with A alone", async () => {
    const markup = '<img src="x" onerror="window.__hit = 1">Buy now!';
    store("marketing.outputs", [output({ content: markup, brief: undefined })]);
    renderView();
    await user.click(await screen.findByText("Stored post"));
    expect(resultText()).toBe(markup);
    expect(document.querySelector(".restext img")).toBeNull();
    expect(row("Stored post")).toHaveAttribute("aria-pressed", "true");
    expect(screen.getByText(/^Used ~12 tokens$/)).toBeInTheDocument();
    expect(screen.getByText("6 words")).toBeInTheDocument();
    expect(document.querySelector(".abtest")).toBeNull();
  });

  it("copies version A and shows Copied only when the clipboard took it", async () => {
    await openView();
    await user.click(screen.getByText("Peach Orange Cold Brew"));
    const written: string[] = [];
    stubClipboard(async (text) => void written.push(text));
    await user.click(copyA());
    await waitFor(() => expect(copyA()).toHaveTextContent("Copied"));
    expect(written[0]).toMatch(/^Peach Orange Cold Brew is here/);
    await waitFor(() => expect(copyA()).toHaveTextContent("Copy"), { timeout: 3000 });

    stubClipboard(() => Promise.reject(new Error("denied")));
    await user.click(copyA());
    Reflect.deleteProperty(navigator, "clipboard");
    await user.click(copyA());
    await sleep(50);
    expect(copyA()).toHaveTextContent("Copy");
  });

  it("answers Save draft of a saved output with Already auto-saved and adds nothing; export in the browser changes nothing", async () => {
    await openView();
    await user.click(screen.getByText("Coffee Trends 2026"));
    await user.click(screen.getByRole("button", { name: "Save draft" }));
    expect(screen.getByRole("button", { name: "Already auto-saved" })).toBeInTheDocument();
    await user.click(screen.getByRole("button", { name: "Export" }));
    expect(historyTitles()).toHaveLength(5);
    expect(stored("marketing.outputs")).toHaveLength(5);
  });

  it("schedules posts into the agenda in date order, with the chosen channels or No channel", async () => {
    store("setting.marketing.channels", { facebook: false, linkedin: false, instagram: false });
    await openView();
    await user.click(row("Morning Combo 39k"));
    expect(screen.getByText(/No scheduled posts yet/)).toBeInTheDocument();
    fireEvent.change(screen.getByLabelText("Publish date"), { target: { value: "2026-09-01" } });
    fireEvent.change(screen.getByLabelText("Publish time"), { target: { value: "08:00" } });
    await user.click(screen.getByRole("button", { name: "Schedule post" }));
    expect(screen.getByRole("button", { name: "Scheduled" })).toBeInTheDocument();

    await user.click(screen.getByRole("button", { name: /Instagram\s*Not connected/ }));
    await user.click(screen.getByRole("button", { name: /Facebook\s*Not connected/ }));
    fireEvent.change(screen.getByLabelText("Publish date"), { target: { value: "2026-08-31" } });
    fireEvent.change(screen.getByLabelText("Publish time"), { target: { value: "21:00" } });
    await user.click(screen.getByRole("button", { name: "Scheduled" }));

    const items = [...document.querySelectorAll(".agitem")].map((el) => el.textContent);
    expect(items).toEqual([
      "31AugMorning Combo 39kFacebook, Instagram · 21:00Scheduled",
      "1SepMorning Combo 39kNo channel · 08:00Scheduled",
    ]);
    const plan = stored<ScheduledPost[]>("marketing.schedule")!;
    expect(plan.map((p) => [p.date, p.channels, p.st])).toEqual([
      ["2026-08-31", ["Facebook", "Instagram"], "sch"],
      ["2026-09-01", [], "sch"],
    ]);
    expect(plan[0].id).toMatch(/^mksch_/);
    expect(stored("setting.marketing.channels")).toEqual({ facebook: true, linkedin: false, instagram: true });
    // The history keeps the draft status.
    expect(within(row("Morning Combo 39k")).getByText("Draft")).toBeInTheDocument();
  });

  it("deleting the shown output clears the result at once", async () => {
    await openView();
    await user.click(screen.getByText("Coffee Trends 2026"));
    expect(resultText()).toBe("Coffee trends 2026 — sample content in history.");
    await user.click(within(row("Coffee Trends 2026")).getByRole("button", { name: "Delete content" }));
    expect(screen.getByText("No content yet")).toBeInTheDocument();
    expect(historyTitles()).not.toContain("Coffee Trends 2026");
    expect(stored<MarketingOutput[]>("marketing.outputs")!.map((o) => o.id)).toEqual(["mk_seed_1", "mk_seed_2", "mk_seed_4", "mk_seed_5"]);
  });

  it("speaks Vietnamese with the same stored values", async () => {
    store("setting.lang", "vi");
    await openView();
    expect(await screen.findByText("Chưa có nội dung")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: /Bài đăng Facebook/, pressed: true })).toBeInTheDocument();
    expect(screen.getByLabelText("Giọng văn")).toHaveDisplayValue("Thân thiện, gần gũi");
    await user.click(screen.getByText("Coffee Trends 2026"));
    expect(screen.getByText("Bài đăng LinkedIn · Dài")).toBeInTheDocument();
    expect(screen.getByRole("button", { name: "Lên lịch đăng" })).toBeInTheDocument();
  });
});

import { act, render, screen } from "@testing-library/react";
import { beforeEach, describe, expect, it, vi } from "vitest";
import { setSetting, STORAGE_PREFIX } from "../storage";
import { fillPlaceholders, I18nProvider, useI18n } from ".";

// Two module tables: one key only in English, and one key in both that the later table overrides.
vi.mock("../../text-tables", () => ({
  MODULE_TEXT_TABLES: [
    { name: "first", texts: { en: { "demo.onlyEn": "Only English", "demo.both": "First" }, vi: { "demo.both": "Thứ nhất" } } },
    { name: "second", texts: { en: { "demo.both": "Second" }, vi: {} } },
  ],
}));

function Probe({ k, fallback }: { k: string; fallback?: string }) {
  const { locale, t } = useI18n();
  return <p data-testid="probe" data-locale={locale}>{t(k, fallback)}</p>;
}

async function renderInProvider(k: string, fallback?: string) {
  render(
    <I18nProvider>
      <Probe k={k} fallback={fallback} />
    </I18nProvider>,
  );
  await act(async () => {}); // let the provider's first read of `lang` arrive
  return screen.getByTestId("probe");
}

beforeEach(() => localStorage.clear());

describe("lookup", () => {
  it.each([
    ["en", "nav.files", undefined, "Files"],
    ["vi", "nav.files", undefined, "Tệp"],
    ["vi", "demo.onlyEn", undefined, "Only English"],
    ["vi", "no.such.key", "Caller's text", "Caller's text"],
    ["vi", "no.such.key", undefined, "no.such.key"],
    ["fr", "nav.files", undefined, "Files"],
    ["en", "demo.both", undefined, "Second"],
    ["vi", "demo.both", undefined, "Thứ nhất"],
    ["en", "constructor", undefined, "constructor"],
  ])("lang %s, key %s, fallback %s shows %s", async (lang, key, fallback, expected) => {
    localStorage.setItem(`${STORAGE_PREFIX}setting.lang`, JSON.stringify(lang));
    const probe = await renderInProvider(key, fallback);
    expect(probe).toHaveTextContent(expected);
    expect(probe).toHaveAttribute("data-locale", lang === "vi" ? "vi" : "en");
  });

  it("outside a provider answers the fallback, else the key, in English", () => {
    render(
      <>
        <Probe k="nav.files" fallback="Files here" />
        <Probe k="nav.files" />
      </>,
    );
    const [withFallback, bare] = screen.getAllByTestId("probe");
    expect(withFallback).toHaveTextContent("Files here");
    expect(bare).toHaveTextContent("nav.files");
    expect(bare).toHaveAttribute("data-locale", "en");
  });
});

describe("language switch", () => {
  it("follows `lang` at once, without remounting", async () => {
    const probe = await renderInProvider("nav.settings");
    expect(probe).toHaveTextContent("Settings");
    await act(() => setSetting("lang", "vi"));
    expect(screen.getByTestId("probe")).toBe(probe);
    expect(probe).toHaveTextContent("Cài đặt");
    await act(() => setSetting("lang", "xx"));
    expect(probe).toHaveTextContent("Settings");
  });

  it("reads `lang` again on a change event of any setting", async () => {
    const probe = await renderInProvider("nav.settings");
    localStorage.setItem(`${STORAGE_PREFIX}setting.lang`, JSON.stringify("vi"));
    await act(async () => {
      window.dispatchEvent(new CustomEvent("korvane:setting", { detail: { key: "theme" } }));
    });
    expect(probe).toHaveTextContent("Cài đặt");
  });
});

describe("fillPlaceholders", () => {
  it.each([
    ["{n} of {m}", { n: 2, m: 5 }, "2 of 5"],
    ["Bước {n}/{m}", { n: 2, m: 5 }, "Bước 2/5"],
    ["{n} of {m}", { n: "$&", m: "$1$'" }, "$& of $1$'"],
    ["{n} and {n}", { n: 1 }, "1 and {n}"],
    ["{n} of {m}", { n: "{m}", m: 5 }, "{m} of 5"],
    ["What's new in v{v}", { v: "1.2.0", unused: "x" }, "What's new in v1.2.0"],
    ["no placeholders", { n: 1 }, "no placeholders"],
  ])("%s with %j gives %s", (text, values, expected) => {
    expect(fillPlaceholders(text, values)).toBe(expected);
  });
});

// The view's stored choices. Each setting is read once on opening and applied when its read
// arrives; a setting is written back only after its own read, so opening never overwrites what
// was stored with a default.
import { useCallback, useEffect, useRef, useState } from "react";
import { getSetting, setSetting } from "../foundation/storage";
import {
  BRIEF_MAX_CHARS,
  DEFAULT_BRAND_KIT,
  DEFAULT_CHANNELS,
  DEFAULT_COMPOSE,
  SAMPLE_BRIEF,
  type BrandKit,
  type ChannelSelection,
  type ComposeOptions,
} from "./model";

const BRIEF_WRITE_DELAY_MS = 400;

const KEYS = {
  opts: "marketing.compose.opts",
  brief: "marketing.compose.brief",
  channels: "marketing.channels",
  brandKit: "marketing.brandkit",
  leftOpen: "marketing.leftOpen",
} as const;
type Name = keyof typeof KEYS;

const isObject = (value: unknown): value is Record<string, unknown> =>
  typeof value === "object" && value !== null && !Array.isArray(value);

/** Each non-empty text field of a stored value replaces the current choice. */
function mergeCompose(current: ComposeOptions, stored: unknown): ComposeOptions {
  if (!isObject(stored)) return current;
  const next = { ...current };
  for (const field of Object.keys(DEFAULT_COMPOSE) as (keyof ComposeOptions)[]) {
    const value = stored[field];
    if (typeof value === "string" && value !== "") next[field] = value;
  }
  return next;
}

export function useMarketingSettings() {
  const [compose, setComposeState] = useState<ComposeOptions>(DEFAULT_COMPOSE);
  const [brief, setBriefState] = useState(SAMPLE_BRIEF);
  const [channels, setChannelsState] = useState<ChannelSelection>(DEFAULT_CHANNELS);
  const [brandKit, setBrandKitState] = useState<BrandKit>(DEFAULT_BRAND_KIT);
  const [leftOpen, setLeftOpenState] = useState(false);
  const read = useRef(new Set<Name>());
  const composeRef = useRef(compose);
  const channelsRef = useRef(channels);
  const briefTimer = useRef<number | undefined>(undefined);

  useEffect(() => {
    let alive = true;
    const load = (name: Name, fallback: unknown, apply: (value: unknown) => void) =>
      void getSetting<unknown>(KEYS[name], fallback).then((value) => {
        if (!alive) return;
        read.current.add(name);
        apply(value);
      });
    load("opts", DEFAULT_COMPOSE, (value) => {
      composeRef.current = mergeCompose(composeRef.current, value);
      setComposeState(composeRef.current);
    });
    load("brief", SAMPLE_BRIEF, (value) => {
      if (typeof value === "string") setBriefState(value);
    });
    load("channels", DEFAULT_CHANNELS, (value) => {
      if (!isObject(value)) return;
      channelsRef.current = value as unknown as ChannelSelection;
      setChannelsState(channelsRef.current);
    });
    load("brandKit", DEFAULT_BRAND_KIT, (value) => {
      if (isObject(value)) setBrandKitState(value as unknown as BrandKit);
    });
    load("leftOpen", false, (value) => setLeftOpenState(value === true));
    return () => {
      alive = false;
      window.clearTimeout(briefTimer.current);
    };
  }, []);

  const write = useCallback((name: Name, value: unknown) => {
    if (read.current.has(name)) void setSetting(KEYS[name], value);
  }, []);

  const setOption = useCallback(
    (field: keyof ComposeOptions, value: string) => {
      composeRef.current = { ...composeRef.current, [field]: value };
      setComposeState(composeRef.current);
      write("opts", composeRef.current);
    },
    [write],
  );

  const setBrief = useCallback(
    (text: string) => {
      setBriefState(text);
      if (!read.current.has("brief")) return;
      window.clearTimeout(briefTimer.current);
      briefTimer.current = window.setTimeout(() => write("brief", text.slice(0, BRIEF_MAX_CHARS)), BRIEF_WRITE_DELAY_MS);
    },
    [write],
  );

  const toggleChannel = useCallback(
    (key: keyof ChannelSelection) => {
      channelsRef.current = { ...channelsRef.current, [key]: !channelsRef.current[key] };
      setChannelsState(channelsRef.current);
      write("channels", channelsRef.current);
    },
    [write],
  );

  const saveBrandKit = useCallback(
    (kit: BrandKit) => {
      setBrandKitState(kit);
      write("brandKit", kit);
    },
    [write],
  );

  const setLeftOpen = useCallback(
    (open: boolean) => {
      setLeftOpenState(open);
      write("leftOpen", open);
    },
    [write],
  );

  return { compose, setOption, brief, setBrief, channels, toggleChannel, brandKit, saveBrandKit, leftOpen, setLeftOpen };
}

export type MarketingSettings = ReturnType<typeof useMarketingSettings>;

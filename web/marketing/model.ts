// The Marketing studio's records, value sets and sample rows. The English values are stored and go
// into the prompts unchanged; the view shows them through their text keys.

export type OutputStatus = "dft" | "sch" | "pub";

/** A generated or saved text of the history. */
export interface MarketingOutput {
  id: string;
  title: string;
  tpl: string;
  channel: string;
  length: string;
  tone: string;
  lang: string;
  content: string;
  /** As typed (not trimmed); absent on sample rows. */
  brief?: string;
  tokens: number;
  st: OutputStatus | string;
  stLabel: string;
  /** A display label, shown as stored. */
  when: string;
  createdAt: number;
}

/** An entry of the local publishing plan; nothing is ever sent anywhere. */
export interface ScheduledPost {
  id: string;
  content: string;
  title: string;
  channels: string[];
  /** YYYY-MM-DD */
  date: string;
  /** HH:MM */
  time: string;
  createdAt: number;
  st: "sch";
}

export interface BrandKit {
  initials: string;
  name: string;
  tagline: string;
  tone: string;
  industry: string;
  font: string;
  /** #rrggbb in the order of BRAND_COLOR_NAMES. */
  colors: string[];
}

export interface PostRequest {
  tpl: string;
  brief: string;
  platform: string;
  length: string;
  tone: string;
  lang: string;
}

/** The compose form's choices besides the brief (setting "marketing.compose.opts"). */
export interface ComposeOptions {
  tpl: string;
  platform: string;
  length: string;
  tone: string;
  lang: string;
}

export interface ChannelSelection {
  facebook: boolean;
  linkedin: boolean;
  instagram: boolean;
}

export type TemplateIcon = "facebook" | "linkedin" | "email" | "caption" | "blog" | "video";

export interface MarketingTemplate {
  name: string;
  sub: string;
  /** The last part of the keys "marketing.tpl.*" and "marketing.tplSub.*". */
  key: string;
  icon: TemplateIcon;
}

export const MARKETING_TEMPLATES: readonly MarketingTemplate[] = [
  { name: "Facebook Post", sub: "Short post with hashtags", key: "facebookPost", icon: "facebook" },
  { name: "LinkedIn Post", sub: "Professional, thought leadership", key: "linkedinPost", icon: "linkedin" },
  { name: "Marketing Email", sub: "Subject line + email body", key: "email", icon: "email" },
  { name: "Product Caption", sub: "Concise sales copy", key: "caption", icon: "caption" },
  { name: "SEO Blog", sub: "Long-form, keyword-optimized", key: "seoBlog", icon: "blog" },
  { name: "Video Script", sub: "Hook + scene breakdown", key: "videoScript", icon: "video" },
];

export const PLATFORMS = ["Facebook", "Instagram", "Website"] as const;
export const LENGTHS = ["Short", "Medium", "Long"] as const;
export const TONES = [
  "Professional",
  "Friendly, approachable",
  "Energetic, youthful",
  "Elegant, refined",
  "Playful, on-trend",
] as const;
export const LANGUAGES = ["English", "Vietnamese", "Bilingual (English–Vietnamese)"] as const;
export const IMAGE_RATIOS = ["1:1", "4:5", "16:9"] as const;
export const BRAND_COLOR_NAMES = ["Primary", "Secondary", "Accent", "Background", "Text"] as const;

/** Each stored value's text key; a value without one shows as itself. */
export const VALUE_KEYS: Readonly<Record<string, string>> = {
  ...Object.fromEntries(MARKETING_TEMPLATES.map((t) => [t.name, `marketing.tpl.${t.key}`])),
  Facebook: "marketing.plat.facebook",
  Instagram: "marketing.plat.instagram",
  Website: "marketing.plat.website",
  Short: "marketing.len.short",
  Medium: "marketing.len.medium",
  Long: "marketing.len.long",
  Professional: "marketing.tone.professional",
  "Friendly, approachable": "marketing.tone.friendly",
  "Energetic, youthful": "marketing.tone.energetic",
  "Elegant, refined": "marketing.tone.elegant",
  "Playful, on-trend": "marketing.tone.playful",
  English: "marketing.lang.english",
  Vietnamese: "marketing.lang.vietnamese",
  "Bilingual (English–Vietnamese)": "marketing.lang.bilingual",
};

export const STATUS_KEYS: Readonly<Record<string, string>> = {
  pub: "marketing.status.published",
  sch: "marketing.status.scheduled",
  dft: "marketing.status.draft",
};

/** The channel chips of the publishing plan, in the order their names are listed. */
export const CHANNELS = [
  { key: "facebook", name: "Facebook" },
  { key: "linkedin", name: "LinkedIn" },
  { key: "instagram", name: "Instagram" },
] as const;

export const DEFAULT_CHANNELS: ChannelSelection = { facebook: true, linkedin: true, instagram: false };

export const DEFAULT_COMPOSE: ComposeOptions = {
  tpl: "Facebook Post",
  platform: "Facebook",
  length: "Medium",
  tone: "Friendly, approachable",
  lang: "English",
};

/** The longest brief that is kept. */
export const BRIEF_MAX_CHARS = 4000;

export const SAMPLE_BRIEF =
  "Launch a peach-orange cold brew — a limited batch this weekend. 20% off for the first 100 customers at the District 1 branch. Emphasize the refreshing, low-sugar taste.";

export const DEFAULT_BRAND_KIT: BrandKit = {
  initials: "MT",
  name: "Mộc Trà",
  tagline: "Handcrafted coffee & tea",
  tone: "Friendly, approachable",
  industry: "F&B · Coffee",
  font: "Be Vietnam Pro",
  colors: ["#14a5e9", "#21c06a", "#f5c451", "#e9dcc4", "#1c2331"],
};

const SEED_POST = [
  "Peach Orange Cold Brew is here — this weekend only!",
  "One refreshing sip, a hint of orange tang, a gentle sweetness of ripe peach. An 18-hour cold brew, low in sugar, keeping you sharp all afternoon without the jitters.",
  "Special: 20% off for the first 100 customers at the District 1 branch. Come early before this limited batch runs out!",
  "#ColdBrew #PeachOrange #District1Coffee #LimitedBatch #Refreshing",
].join("\n\n");

function seed(n: number, title: string, tpl: string, channel: string, length: string, tone: string, tokens: number, when: string, content: string): MarketingOutput {
  return { id: `mk_seed_${n}`, title, tpl, channel, length, tone, lang: "English", content, tokens, st: "dft", stLabel: "Draft", when, createdAt: 0 };
}

export const MARKETING_SEED_OUTPUTS: MarketingOutput[] = [
  seed(1, "Peach Orange Cold Brew", "Facebook Post", "Facebook", "Medium", "Friendly, approachable", 468, "today", SEED_POST),
  seed(2, "VIP Customer Appreciation Email", "Marketing Email", "Email", "Medium", "Elegant, refined", 0, "Aug 28", "VIP customer appreciation email — sample content in history."),
  seed(3, "Coffee Trends 2026", "LinkedIn Post", "LinkedIn", "Long", "Professional", 0, "yesterday", "Coffee trends 2026 — sample content in history."),
  seed(4, "Morning Combo 39k", "Product Caption", "Caption", "Short", "Energetic, youthful", 0, "Aug 25", "Morning combo 39k — sample content in history."),
  seed(5, "The Secret to 18-Hour Cold Brewing", "SEO Blog", "SEO Blog", "Long", "Friendly, approachable", 0, "Aug 22", "The secret to 18-hour cold brewing — sample content in history."),
];

// A stand-in desktop bridge for the Files view in Chromium: one folder "/big" of `count` generated
// entries (every 50th a folder), settings kept in memory, every other command refused. Passed to
// playwright's addInitScript, so it runs before the page's own scripts, as the host's bridge does;
// it must therefore be self-contained.
export function installStandInHost({ count, settings = {} }) {
  const exts = ["pdf", "docx", "xlsx", "csv", "png", "txt", "md", "zip", ""];
  const entries = Array.from({ length: count }, (_, i) => {
    const ext = exts[i % exts.length];
    const name = `file-${i}${ext ? `.${ext}` : ""}`;
    return { name, path: `/big/${name}`, is_dir: i % 50 === 0, size: 1000 + i, modified: 1_700_000_000 + ((i * 7919) % 100000), ext };
  });
  const store = new Map([
    ["setting.files.root", "/big"],
    ["setting.tour.seen", true],
    ["setting.token.autoDaily", false],
    ...Object.entries(settings).map(([name, value]) => [`setting.${name}`, value]),
  ]);
  const answers = {
    enc_status: () => ({ encrypted: false, unlocked: true }),
    "plugin:store|load": () => 1,
    "plugin:store|get": ({ key }) => [store.get(key) ?? null, store.has(key)],
    "plugin:store|set": ({ key, value }) => void store.set(key, value),
    "plugin:store|save": () => null,
    "plugin:store|entries": () => [...store],
    list_dir: ({ path }) => {
      window.__listedAt ??= performance.now();
      return path === "/big" ? entries : [];
    },
    home_dir: () => "/big",
    keychain_get: () => null,
  };
  window.__KORVANE__ = {
    invoke: async (command, args = {}) => {
      const answer = answers[command];
      if (!answer) throw `Command ${command} not found`;
      return answer(args);
    },
    assetUrl: (p) => `data:,${encodeURIComponent(p)}`,
  };
}

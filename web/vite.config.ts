import { defineConfig } from "vitest/config";
import react from "@vitejs/plugin-react";

// The broker's origin and the maker's site are build settings; the host's HTTP allow-list
// is built from the same BROKER_ORIGIN value (see the Makefile).
const brokerOrigin = process.env.BROKER_ORIGIN ?? "https://api.korvane.app";
const siteUrl = process.env.SITE_URL ?? "https://korvane.app";

export default defineConfig({
  root: import.meta.dirname,
  base: "/",
  plugins: [react()],
  define: {
    __BROKER_ORIGIN__: JSON.stringify(brokerOrigin),
    __SITE_URL__: JSON.stringify(siteUrl),
  },
  build: {
    outDir: "../dist",
    emptyOutDir: true,
    target: "es2022",
  },
  test: {
    environment: "jsdom",
    include: ["**/*.test.{ts,tsx}"],
    exclude: ["node_modules/**", "e2e/**"],
    setupFiles: ["./foundation/test-setup.ts"],
    // Component tests render whole views in jsdom; on a busy two-core machine one can take
    // several seconds, which is not a fault of the code under test.
    testTimeout: 30_000,
    hookTimeout: 30_000,
  },
});

// Runs the browser-mode tests (e2e/*.e2e.mjs, node:test) against the production build, served
// from 127.0.0.1, with the stand-in broker on the port the build was made for.
//   TEST_BROKER_PORT=45170 node e2e/run.mjs        (E2E_DIST names another build folder)
import { spawn } from "node:child_process";
import { existsSync, readdirSync } from "node:fs";
import path from "node:path";
import { startBroker } from "./broker/server.mjs";
import { startStaticServer } from "./static-server.mjs";

const here = import.meta.dirname;
const dist = path.resolve(process.env.E2E_DIST ?? path.join(here, "../../build/dist"));
if (!existsSync(path.join(dist, "index.html"))) {
  console.error(`e2e: no build in ${dist}; build the web application first (make build-test)`);
  process.exit(1);
}
const files = readdirSync(here)
  .filter((name) => name.endsWith(".e2e.mjs"))
  .sort()
  .map((name) => path.join(here, name));

const app = await startStaticServer(dist);
const broker = await startBroker({ port: Number(process.env.TEST_BROKER_PORT ?? 45170) });
const code = files.length === 0 ? 0 : await new Promise((resolve) => {
  const child = spawn(process.execPath, ["--test", "--test-concurrency=1", ...files], {
    stdio: "inherit",
    env: { ...process.env, KORVANE_APP_URL: app.url, KORVANE_BROKER_URL: broker.url },
  });
  child.on("exit", (status) => resolve(status ?? 1));
});
await Promise.all([app.close(), broker.close()]);
process.exit(code);

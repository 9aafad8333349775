// A large workspace map for measurements: 10,000 CRM contacts, 20,000 transactions, 500 chat
// threads of 50 messages and 5,000 mails, in the shapes the views store. Deterministic (a seeded
// generator), so runs compare.
//
//   node e2e/large/generate.mjs [OUT.json]   writes the map (default: stdout)
import { writeFileSync } from "node:fs";

export const SIZES = { contacts: 10_000, transactions: 20_000, threads: 500, messagesPerThread: 50, mails: 5_000 };

const FIRST = ["An", "Bảo", "Chi", "Dũng", "Hà", "Hùng", "Lan", "Linh", "Minh", "Nam", "Phương", "Quân", "Thảo", "Trang", "Tuấn", "Vy"];
const LAST = ["Nguyễn", "Trần", "Lê", "Phạm", "Hoàng", "Võ", "Đặng", "Bùi", "Đỗ", "Ngô"];
const COMPANIES = ["Sao Mai Foods", "Hưng Phát Group", "Mộc Sơn Coffee", "Cobalt Harbor Trading", "Ridgeway Packaging", "Blue Lotus Spa", "Delta Logistics"];
const STAGES = ["new", "nego", "won", "lost"];
const GRADIENTS = [["#14a5e9", "#21c06a"], ["#6ea8ff", "#5ad2e0"], ["#21c06a", "#3aa9c9"]].map(([a, b]) => `linear-gradient(135deg, ${a}, ${b})`);
const CATEGORIES = { in: ["Sales revenue", "Service revenue", "Other income"], out: ["Raw materials", "Salaries", "Rent", "Utilities", "Marketing"] };
const WORDS = "order invoice delivery meeting quote price schedule contract payment update report budget follow call review plan".split(" ");

/** mulberry32: small, seeded, good enough to spread test data. */
function random(seed) {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

const pad = (n) => String(n).padStart(2, "0");

export function generateWorkspace(seed = 1) {
  const rand = random(seed);
  const pick = (list) => list[Math.floor(rand() * list.length)];
  const int = (lo, hi) => lo + Math.floor(rand() * (hi - lo + 1));
  const sentence = (n) => Array.from({ length: n }, () => pick(WORDS)).join(" ");
  const person = () => `${pick(LAST)} ${pick(FIRST)} ${pick(FIRST)}`;
  const base = Date.UTC(2026, 0, 1);

  const contacts = Array.from({ length: SIZES.contacts }, (_, i) => {
    const name = person();
    const date = `${pad(int(1, 28))}/${pad(int(1, 12))}/2026`;
    return {
      id: `c_${i.toString(36)}`,
      init: name.split(" ").slice(-2).map((w) => w[0]).join("").toUpperCase(),
      grad: pick(GRADIENTS),
      name,
      co: pick(COMPANIES),
      title: "Purchasing Manager",
      phone: `09${int(10000000, 99999999)}`,
      email: `contact${i}@example.com`,
      location: pick(["Hanoi", "Ho Chi Minh City", "Da Nang", "Da Lat"]),
      source: pick(["Referral", "Website", "Event / Webinar"]),
      deal: pick(STAGES),
      tags: [pick(["Retail", "VIP", "Q4 budget", "Wholesale"])],
      assignee: pick(FIRST),
      createdAt: `${pad(int(1, 12))}/2026`,
      timeline: [{ id: `t_${i.toString(36)}`, kind: pick(["call", "email", "note", "meet"]), title: sentence(3), date, text: sentence(4) }],
    };
  });

  const transactions = Array.from({ length: SIZES.transactions }, (_, i) => {
    const kind = rand() < 0.5 ? "in" : "out";
    return {
      id: `tx_${i.toString(36)}`,
      date: `${pad(int(1, 28))}/${pad(int(1, 12))}/${pick([2025, 2026])}`,
      party: pick(COMPANIES),
      kind,
      amount: int(1, 5000) * 10000,
      category: pick(CATEGORIES[kind]),
      taxRate: pick([0, 5, 8, 10]),
      status: rand() < 0.8 ? "ok" : "wait",
      note: `Inv #A-${i}`,
    };
  });

  const threads = Array.from({ length: SIZES.threads }, (_, t) => ({
    id: `th_${t.toString(36)}`,
    title: sentence(4),
    updatedAt: base + t * 3_600_000,
    messages: Array.from({ length: SIZES.messagesPerThread }, (_, m) => {
      const id = `m_${t.toString(36)}_${m}`;
      const time = `${pad(int(8, 20))}:${pad(int(0, 59))}`;
      return m % 2 === 0
        ? { id, role: "u", time, text: sentence(6), refs: [] }
        : { id, role: "a", time, modelName: "Korvane Auto", text: sentence(18), cost: "1.2K", generating: false, stopped: false, error: false };
    }),
  }));

  const mails = Array.from({ length: SIZES.mails }, (_, i) => {
    const from = person();
    const time = `${pad(int(8, 20))}:${pad(int(0, 59))}`;
    const body = sentence(40);
    return {
      id: `mail_${i.toString(36)}`,
      folder: pick(["inbox", "inbox", "inbox", "sent", "archive"]),
      from,
      addr: `sender${i}@example.com`,
      subj: sentence(5),
      snip: body.slice(0, 90),
      body,
      time,
      when: [`${pad(int(1, 28))}/${pad(int(1, 12))}`, time],
      read: rand() < 0.6,
      starred: rand() < 0.1,
      avatar: from.split(" ").slice(-1)[0][0],
    };
  });

  return {
    "crm.contacts": contacts,
    "crm.tasks": [],
    "accounting.tx": transactions,
    "chat.threads": threads,
    "email.messages": mails,
    "setting.tour.seen": true,
    "setting.token.autoDaily": false,
  };
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const text = JSON.stringify(generateWorkspace());
  if (process.argv[2]) writeFileSync(process.argv[2], text);
  else process.stdout.write(text);
}

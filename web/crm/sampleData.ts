// The contacts and tasks a fresh workspace starts with; "Clear sample data" removes exactly these.
import { AVATAR_GRADIENTS, contactInitials, dateInDays, type CrmContact, type CrmTask, type DealStage } from "./records";

interface SampleRow {
  tag: string;
  name: string;
  co: string;
  title: string;
  phone: string;
  email: string;
  location: string;
  source: string;
  deal: DealStage;
  tags: string[];
  createdAt: string;
  grad: string;
}

const row = (r: SampleRow): CrmContact => ({
  id: `c_seed_${r.tag}`,
  init: contactInitials(r.name),
  grad: r.grad,
  name: r.name,
  co: r.co,
  title: r.title,
  phone: r.phone,
  email: r.email,
  location: r.location,
  source: r.source,
  deal: r.deal,
  tags: r.tags,
  createdAt: r.createdAt,
  timeline: [],
  sample: true,
});

const FIRST: CrmContact = {
  ...row({
    tag: "mk",
    name: "Nguyễn Minh Khoa",
    co: "Công ty TNHH Thương mại Phúc Thịnh",
    title: "Director",
    phone: "0903 481 227",
    email: "khoa.nguyen@phucthinh.vn",
    location: "District 7, HCMC",
    source: "Website / Landing",
    deal: "nego",
    tags: ["High priority", "Retail", "Q4 budget", "2 branches"],
    createdAt: "03/2026",
    grad: AVATAR_GRADIENTS[0],
  }),
  note:
    "Decides fast but needs a clear ROI comparison. The final decision-maker is Ms. Trinh (chief accountant) — include an installment option. Prioritize closing before 15/09 to launch in Q4.",
  timeline: [
    {
      id: "tl_mk_1",
      kind: "meet",
      title: "Meeting — 200M package quote",
      date: "24/08/2026",
      text: "Presented the proposal at the client's office. Interested in the premium package, asked for an 8% discount and 12 months of maintenance.",
    },
    {
      id: "tl_mk_2",
      kind: "email",
      title: "Email — sent capability profile",
      date: "19/08/2026",
      text: "Sent the company profile + 3 case studies in the same industry. Client opened it and replied to schedule a meeting.",
    },
    {
      id: "tl_mk_3",
      kind: "call",
      title: "Call — needs discovery",
      date: "12/08/2026",
      text: "14-minute call. Client needs an inventory management solution for 2 branches, Q4/2026 budget.",
    },
    {
      id: "tl_mk_4",
      kind: "note",
      title: "Contact came in via the website form",
      date: "05/08/2026",
      text: "Registered for a consultation through the “Warehouse solution” landing page. Source: Google Ads.",
    },
  ],
};

export const SAMPLE_CONTACTS: CrmContact[] = [
  FIRST,
  row({ tag: "th", name: "Trần Thu Hà", co: "Tập đoàn Hưng Phát", title: "Head of Procurement", phone: "0912 305 846", email: "ha.tran@hungphat.vn", location: "Hanoi", source: "Referral", deal: "new", tags: ["Retail"], createdAt: "07/2026", grad: AVATAR_GRADIENTS[1] }),
  row({ tag: "qb", name: "Lê Quốc Bảo", co: "Chuỗi cà phê Mộc Sơn", title: "Chain Owner", phone: "0938 772 014", email: "bao.le@mocson.vn", location: "Da Lat", source: "Event / Webinar", deal: "won", tags: ["Q4 budget"], createdAt: "05/2026", grad: AVATAR_GRADIENTS[2] }),
  row({ tag: "dl", name: "Phạm Đức Long", co: "Công ty Xây dựng Tân Việt", title: "Deputy Director", phone: "0987 120 553", email: "long.pham@tanviet.vn", location: "HCMC", source: "Google Ads", deal: "nego", tags: ["High priority"], createdAt: "06/2026", grad: AVATAR_GRADIENTS[3] }),
  row({ tag: "nl", name: "Võ Ngọc Lan", co: "Mỹ phẩm Hoa Sen", title: "Marketing Director", phone: "0965 418 390", email: "lan.vo@hoasen.vn", location: "Quang Ninh", source: "Website / Landing", deal: "new", tags: [], createdAt: "08/2026", grad: AVATAR_GRADIENTS[4] }),
  row({ tag: "vt", name: "Đặng Văn Tùng", co: "Vận tải Biển Xanh Logistics", title: "CEO", phone: "0909 654 271", email: "tung.dang@bienxanh.vn", location: "Hai Phong", source: "Referral", deal: "won", tags: ["2 branches"], createdAt: "04/2026", grad: AVATAR_GRADIENTS[5] }),
  row({ tag: "mp", name: "Hoàng Mai Phương", co: "Thời trang An Nhiên", title: "Founder", phone: "0977 803 162", email: "phuong.hoang@annhien.vn", location: "HCMC", source: "Event / Webinar", deal: "nego", tags: ["Retail"], createdAt: "06/2026", grad: AVATAR_GRADIENTS[6] }),
  row({ tag: "ts", name: "Bùi Thanh Sơn", co: "Nội thất Gỗ Việt", title: "Manager", phone: "0918 246 975", email: "son.bui@goviet.vn", location: "Binh Duong", source: "Google Ads", deal: "lost", tags: [], createdAt: "03/2026", grad: "linear-gradient(135deg,#7f8b9e,#566173)" }),
  row({ tag: "ty", name: "Huỳnh Thị Yến", co: "Dược phẩm Minh An", title: "Sales Director", phone: "0946 327 518", email: "yen.huynh@minhan.vn", location: "Can Tho", source: "Website / Landing", deal: "new", tags: ["High priority"], createdAt: "08/2026", grad: AVATAR_GRADIENTS[7] }),
];

// Due dates count from the day the application starts; once stored they are ordinary dates.
export const SAMPLE_TASKS: CrmTask[] = [
  { id: "t_seed_1", contactId: FIRST.id, kind: "call", name: "Call to close 8% discount + maintenance", metaText: "Call · owner: Linh", dueDate: dateInDays(0), done: false, sample: true },
  { id: "t_seed_2", contactId: FIRST.id, kind: "email", name: "Send ROI sheet + installment contract to Ms. Trinh", metaText: "Email · owner: Linh", dueDate: dateInDays(3), done: false, sample: true },
  { id: "t_seed_3", contactId: FIRST.id, kind: "doc", name: "Prepare capability profile + 3 case studies", metaText: "Completed 19/08", done: true, sample: true },
];

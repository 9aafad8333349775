import { Icon } from "../icons";
import { useBuyText } from "./useBuyText";

// Fixed sample figures: nothing here is computed from real usage.
const BARS: readonly { day: string; label: string; height: number; tip: string }[] = [
  { day: "wed", label: "Wed", height: 52, tip: "21/08 · 38.200 tokens" },
  { day: "thu", label: "Thu", height: 74, tip: "22/08 · 54.100 tokens" },
  { day: "fri", label: "Fri", height: 40, tip: "23/08 · 29.400 tokens" },
  { day: "sat", label: "Sat", height: 28, tip: "24/08 · 20.900 tokens" },
  { day: "sun", label: "Sun", height: 62, tip: "25/08 · 45.700 tokens" },
  { day: "mon", label: "Mon", height: 88, tip: "26/08 · 64.500 tokens" },
  { day: "today", label: "Today", height: 48, tip: "Today · 35.700 tokens" },
];

export function UsageCard() {
  const { tr } = useBuyText();
  const tokens = tr("buytoken.tokens");
  return (
    <div className="usage-card">
      <div className="usage-top">
        <div>
          <div className="usage-k">{tr("buytoken.last7")}</div>
          <div className="usage-v">
            318.500 <small>{tokens}</small>
          </div>
        </div>
        <div className="usage-avg">
          <div className="usage-k">{tr("buytoken.avgPerDay")}</div>
          <div className="usage-trend">
            <Icon name="trend" />
            ~45.500 <small>{tokens}</small>
          </div>
        </div>
      </div>
      <div className="bars">
        {BARS.map((bar) => (
          <div key={bar.day} className="barcol" title={bar.tip}>
            <div className="bartrack">
              <div className={bar.day === "today" ? "bar today" : "bar"} style={{ height: `${bar.height}%` }} />
            </div>
            <span className="barlbl">{tr(`buytoken.day.${bar.day}`, bar.label)}</span>
          </div>
        ))}
      </div>
      <div className="usage-foot">
        <span className="legend">
          <i className="sq" /> {tr("buytoken.regularDay")}
        </span>
        <span className="legend">
          <i className="sq today" /> {tr("buytoken.day.today")}
        </span>
        <span className="lasts">
          {tr("buytoken.balanceLastsPre")}
          <b>271</b>
          {tr("buytoken.balanceLastsSuf")}
        </span>
      </div>
    </div>
  );
}

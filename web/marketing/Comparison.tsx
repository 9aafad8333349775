import { Icon } from "./icons";
import { engagementScore } from "./score";
import type { MarketingText } from "./useMarketingText";

export interface ComparedText {
  tag: "A" | "B" | "C";
  content: string;
}

/** The texts to compare: A, then B and C when they hold more than white space. */
export function comparedTexts(a: string, b: string, c: string): ComparedText[] {
  const all: ComparedText[] = [{ tag: "A", content: a }];
  if (b.trim()) all.push({ tag: "B", content: b });
  if (c.trim()) all.push({ tag: "C", content: c });
  return all;
}

/** The engagement estimate of each text; the first of the highest wins. Needs two texts. */
export function Comparison({ text, texts }: { text: MarketingText; texts: ComparedText[] }) {
  const { tr } = text;
  if (texts.length < 2) return null;
  const scored = texts.map((t) => ({ ...t, score: engagementScore(t.content) }));
  const best = Math.max(...scored.map((t) => t.score));
  const winner = scored.find((t) => t.score === best)!.tag;
  return (
    <div className="osec">
      <div className="osechead">
        <Icon name="chart" />
        {tr("marketing.ab.title")}
        <span className="osectag">{tr("marketing.ab.estimate")}</span>
      </div>
      <div className="abtest">
        {scored.map((t) => (
          <div key={t.tag} className="abrow" data-tag={t.tag}>
            <span className={t.tag === winner ? "abtag win" : "abtag"}>{t.tag}</span>
            <span className="abbar">
              <span className={t.tag === winner ? "g" : undefined} style={{ width: `${Math.min(100, Math.round(t.score * 100) / 10)}%` }} />
            </span>
            <span className="abscore">{t.score.toFixed(1)}%</span>
          </div>
        ))}
        <div className="abfoot">
          <span>
            {tr("marketing.ab.winnerPre")} {winner} {tr("marketing.ab.winnerPost")}
          </span>
          <button type="button" className="go" disabled title={tr("marketing.ab.backendTitle")}>
            {tr("marketing.ab.needsBackend")}
          </button>
        </div>
      </div>
    </div>
  );
}

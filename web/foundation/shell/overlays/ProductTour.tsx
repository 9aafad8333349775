import { useCallback, useEffect, useLayoutEffect, useRef, useState, type CSSProperties } from "react";
import { fillPlaceholders, useI18n } from "../../i18n";
import { getSetting, setSetting } from "../../storage";
import { isTypingTarget } from "../keyboard";
import { placeTourPopup, spotlightBox, TOUR_STEPS, type Box, type Size } from "../tour-steps";

const FIRST_OPEN_DELAY_MS = 700;

/** The box of the step's target, or null when there is none or it is not on screen. */
function findSpotlight(selector: string | undefined): Box | null {
  const element = selector ? document.querySelector(selector) : null;
  if (!element) return null;
  const rect = element.getBoundingClientRect();
  const offScreen =
    (rect.width === 0 && rect.height === 0) ||
    rect.bottom < 0 ||
    rect.right < 0 ||
    rect.top > window.innerHeight ||
    rect.left > window.innerWidth;
  return offScreen ? null : spotlightBox(rect);
}

/**
 * Keys belong to the tour unless they are typed into a field or meant for another dialog (the
 * sign-in modal can be open over the tour at first start), or they press a button of the tour.
 */
function isForTour(event: KeyboardEvent, tour: HTMLElement | null): boolean {
  const target = event.target instanceof HTMLElement ? event.target : null;
  if (!target) return true;
  if (isTypingTarget(target)) return false;
  const dialog = target.closest("[role='dialog']");
  if (dialog && dialog !== tour) return false;
  return !(event.key === "Enter" && tour?.contains(target) && target.closest("button"));
}

export function ProductTour() {
  const { t } = useI18n();
  const [step, setStep] = useState<number | null>(null);
  const [spot, setSpot] = useState<Box | null>(null);
  const [popSize, setPopSize] = useState<Size>({ width: 0, height: 0 });
  const [resized, setResized] = useState(0);
  const tourRef = useRef<HTMLDivElement>(null);
  const popRef = useRef<HTMLDivElement>(null);

  const open = useCallback(() => setStep(0), []);
  const close = useCallback(() => {
    setStep(null);
    void setSetting("tour.seen", true);
  }, []);
  const next = useCallback(() => {
    if (step === null) return;
    if (step >= TOUR_STEPS.length - 1) close();
    else setStep(step + 1);
  }, [step, close]);
  const back = useCallback(() => setStep((s) => (s === null ? s : Math.max(0, s - 1))), []);

  useEffect(() => {
    let timer: ReturnType<typeof setTimeout> | undefined;
    let alive = true;
    void getSetting<unknown>("tour.seen", false).then((seen) => {
      if (alive && seen !== true) timer = setTimeout(open, FIRST_OPEN_DELAY_MS);
    });
    window.addEventListener("korvane:start-tour", open);
    return () => {
      alive = false;
      clearTimeout(timer);
      window.removeEventListener("korvane:start-tour", open);
    };
  }, [open]);

  useEffect(() => {
    if (step === null) return;
    const onResize = () => setResized((n) => n + 1);
    const onKey = (event: KeyboardEvent) => {
      if (!isForTour(event, tourRef.current)) return;
      const act = { Escape: close, ArrowRight: next, Enter: next, ArrowLeft: back }[event.key];
      if (!act) return;
      event.preventDefault();
      act();
    };
    window.addEventListener("resize", onResize);
    window.addEventListener("keydown", onKey);
    return () => {
      window.removeEventListener("resize", onResize);
      window.removeEventListener("keydown", onKey);
    };
  }, [step, close, next, back]);

  // Keyboard users land on the step's main button, unless they are busy in a field or another dialog.
  useEffect(() => {
    const focused = document.activeElement;
    if (step === null || isTypingTarget(focused) || focused?.closest("[role='dialog']")) return;
    popRef.current?.querySelector<HTMLButtonElement>(".tour-btn.primary")?.focus();
  }, [step]);

  useLayoutEffect(() => {
    if (step === null) return;
    setSpot(findSpotlight(TOUR_STEPS[step].target));
    const pop = popRef.current;
    if (pop) setPopSize({ width: pop.offsetWidth, height: pop.offsetHeight });
  }, [step, resized]);

  if (step === null) return null;
  const current = TOUR_STEPS[step];
  const last = step === TOUR_STEPS.length - 1;
  const placement = placeTourPopup(current.place, spot, { width: window.innerWidth, height: window.innerHeight }, popSize);
  const { center, ...offsets } = placement;
  const popStyle: CSSProperties = center ? {} : offsets;

  return (
    <div className="tour" role="dialog" aria-modal="true" aria-label="Product tour" ref={tourRef}>
      {spot ? (
        <div className="tour-spot" style={{ top: spot.top, left: spot.left, width: spot.width, height: spot.height }} />
      ) : (
        <div className="tour-dim" />
      )}
      <div key={step} ref={popRef} className={center ? "tour-pop tour-pop-center" : "tour-pop"} style={popStyle}>
        <div className="tour-step">{fillPlaceholders(t("tour.step", "{n} of {m}"), { n: step + 1, m: TOUR_STEPS.length })}</div>
        <h3 className="tour-title">{t(current.titleKey, current.titleEn)}</h3>
        <p className="tour-body">{t(current.bodyKey, current.bodyEn)}</p>
        <div className="tour-dots" aria-hidden="true">
          {TOUR_STEPS.map((_, i) => (
            <span key={i} className={i === step ? "on" : undefined} />
          ))}
        </div>
        <div className="tour-actions">
          <button type="button" className="tour-skip" onClick={close}>
            {t("tour.skip", "Skip")}
          </button>
          <span className="tour-gap" />
          {step > 0 && (
            <button type="button" className="tour-btn" onClick={back}>
              {t("tour.back", "Back")}
            </button>
          )}
          <button type="button" className="tour-btn primary" onClick={next}>
            {last ? t("tour.finish", "Done") : t("tour.next", "Next")}
          </button>
        </div>
      </div>
    </div>
  );
}

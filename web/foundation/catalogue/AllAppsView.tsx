import { useEffect, useRef, useState } from "react";
import { useI18n } from "../i18n";
import { useNav } from "../nav";
import { CheckIcon, CrossIcon, InfoIcon, QuestionIcon, SearchIcon, SparkleIcon } from "../shell/icons";
import { isTypingTarget, onActivateKey } from "../shell/keyboard";
import { getSetting, setSetting } from "../storage";
import { APP_CATALOGUE, APP_CATEGORIES, passesFilter, RECOMMENDATIONS, type AppsTab, type CatalogueApp, type CategoryId } from "./catalogue";
import { DEFAULT_ENABLED_APPS, isEnabled, withDefaultApps, type EnabledApps } from "./enabled-apps";
import { useViewWidth } from "./use-view-width";

const CATEGORY_IDS = Object.keys(APP_CATEGORIES) as CategoryId[];

/** Props of a tab or chip: a pressed-state button chosen by a click, Enter or Space. */
const choice = (className: string, on: boolean, choose: () => void) => ({
  className: on ? `${className} on` : className,
  role: "button",
  tabIndex: 0,
  "aria-pressed": on,
  onClick: choose,
  onKeyDown: onActivateKey(choose),
});

/** The catalogue of apps: enable or disable each (the rail follows), open the enabled ones. */
export function AllAppsView() {
  const { t } = useI18n();
  const { navigate } = useNav();
  const [enabled, setEnabled] = useState<EnabledApps>(DEFAULT_ENABLED_APPS);
  const [loaded, setLoaded] = useState(false);
  const [tab, setTab] = useState<AppsTab>("installed");
  const [cat, setCat] = useState<CategoryId | "all">("all");
  const [query, setQuery] = useState("");
  const [menuFor, setMenuFor] = useState<string | null>(null);
  const viewRef = useRef<HTMLDivElement>(null);
  const searchRef = useRef<HTMLInputElement>(null);
  const widthClass = useViewWidth(viewRef);

  useEffect(() => {
    let alive = true;
    void getSetting<unknown>("apps.enabled", {}).then((stored) => {
      if (!alive) return;
      setEnabled(withDefaultApps(stored));
      setLoaded(true);
    });
    return () => {
      alive = false;
    };
  }, []);

  // "/" jumps to the search field, unless the user is typing somewhere.
  useEffect(() => {
    const onKey = (event: KeyboardEvent) => {
      if (event.key !== "/" || event.metaKey || event.ctrlKey || event.altKey || isTypingTarget(event.target)) return;
      event.preventDefault();
      searchRef.current?.focus();
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);

  // A press anywhere outside the open menu's wrapper closes it.
  useEffect(() => {
    if (menuFor === null) return;
    const onPress = (event: MouseEvent) => {
      const wrapper = event.target instanceof Element ? event.target.closest(".managewrap") : null;
      if (wrapper?.getAttribute("data-app") !== menuFor) setMenuFor(null);
    };
    document.addEventListener("mousedown", onPress);
    return () => document.removeEventListener("mousedown", onPress);
  }, [menuFor]);

  const setApp = (id: string, on: boolean) => {
    // The stored map is written back only once it has been read.
    if (!loaded) return;
    const next = { ...enabled, [id]: on };
    setEnabled(next);
    setMenuFor(null);
    void setSetting("apps.enabled", next);
  };

  const filter = { tab, cat, query };
  const visible = APP_CATALOGUE.filter((app) => passesFilter(app, enabled, filter));
  const enabledCount = APP_CATALOGUE.filter((app) => isEnabled(enabled, app.id)).length;

  const tabButton = (id: AppsTab, label: string, count: number) => (
    <div {...choice("apptab", tab === id, () => setTab(id))}>
      {label}
      <span className="cnt">{count}</span>
    </div>
  );

  const catChip = (id: CategoryId | "all") => (
    <div key={id} {...choice("catchip", cat === id, () => setCat(id))}>
      {id === "all" ? t("apps.cat.all", "All") : (
        <>
          {APP_CATEGORIES[id].icon}
          {t(APP_CATEGORIES[id].key, APP_CATEGORIES[id].label)}
        </>
      )}
    </div>
  );

  const card = (app: CatalogueApp) => {
    const on = isEnabled(enabled, app.id);
    const category = APP_CATEGORIES[app.cat];
    const open = () => navigate(app.moduleId);
    return (
      <div
        key={app.id}
        className={on ? "appcard on" : "appcard"}
        role="button"
        tabIndex={on ? 0 : -1}
        aria-disabled={on ? undefined : true}
        hidden={!visible.includes(app)}
        onClick={on ? open : undefined}
        onKeyDown={(event) => {
          if (on && event.target === event.currentTarget) onActivateKey(open)(event);
        }}
      >
        <div className="ic" style={{ background: app.bg }}>
          {app.icon}
        </div>
        <div className="nm">{t(app.nameKey, app.name)}</div>
        <div className="ds">{t(app.descKey, app.desc)}</div>
        <div className="ameta">
          <span className="est">
            <QuestionIcon />
            <span>
              ~<b>{app.tokEst}</b> {t(app.tokKey, app.tokUnit)}
            </span>
          </span>
          <span className="catbadge">{t(category.key, category.label)}</span>
        </div>
        {on ? (
          <div className="strow">
            <span className="st on">
              <CheckIcon />
              {t("apps.enabled", "Enabled")}
            </span>
            <div className="managewrap" data-app={app.id} onClick={(event) => event.stopPropagation()}>
              <button
                type="button"
                className="manage"
                title={t("apps.manage.title", "Enable or disable app")}
                aria-haspopup="menu"
                aria-expanded={menuFor === app.id}
                onClick={() => setMenuFor(menuFor === app.id ? null : app.id)}
                onKeyDown={(event) => {
                  if (event.key === "Escape") setMenuFor(null);
                }}
              >
                {t("apps.manage", "Manage")}
              </button>
              {menuFor === app.id && (
                <div className="managemenu" role="menu">
                  <button type="button" role="menuitem" className="mi active" onClick={() => setApp(app.id, true)}>
                    <CheckIcon />
                    {t("apps.enabled", "Enabled")}
                  </button>
                  <button type="button" role="menuitem" className="mi" onClick={() => setApp(app.id, false)}>
                    <CrossIcon />
                    {t("apps.disable", "Disable app")}
                  </button>
                </div>
              )}
            </div>
          </div>
        ) : (
          <button type="button" className="st off" onClick={() => setApp(app.id, true)}>
            {t("apps.enable", "Enable")}
          </button>
        )}
      </div>
    );
  };

  const widthClassName = widthClass === "tiny" ? " narrow tiny" : widthClass === "narrow" ? " narrow" : "";
  return (
    <div className={`view apps-view${widthClassName}`} ref={viewRef}>
      <div className="appswrap">
        <div className="ahead">
          <h1>{t("apps.title", "Apps")}</h1>
          <p>{t("apps.subtitle", "Pick the integrations you need — all share your tokens & AI infrastructure.")}</p>
        </div>

        <div className="apptabs">
          {tabButton("installed", t("apps.tab.installed", "Installed"), enabledCount)}
          {tabButton("discover", t("apps.tab.discover", "Discover"), APP_CATALOGUE.length - enabledCount)}
        </div>

        <div className="apptools">
          <label className="appsearch">
            <SearchIcon />
            <input
              ref={searchRef}
              type="text"
              value={query}
              placeholder={t("apps.search.placeholder", "Search apps by name or function…")}
              onChange={(event) => setQuery(event.target.value)}
            />
            <kbd>/</kbd>
          </label>
          <div className="catchips">
            {catChip("all")}
            {CATEGORY_IDS.map(catChip)}
          </div>
        </div>

        <div className="appsgrid">{APP_CATALOGUE.map(card)}</div>
        {visible.length === 0 && (
          <div className="appempty">
            {t("apps.empty", "No matching apps — try another keyword or clear the category filter.")}
          </div>
        )}

        <section className="apprec">
          <div className="rechead">
            <SparkleIcon />
            <h2>{t("apps.rec.title", "Recommended for you")}</h2>
            <span className="recsub">{t("apps.rec.sub", "A fixed list — not based on your usage")}</span>
          </div>
          <div className="recgrid">
            {RECOMMENDATIONS.map((rec) => (
              <div key={rec.id} className="reccard">
                <div className="rtop">
                  <div className="ric" style={{ background: rec.bg }}>
                    {rec.icon}
                  </div>
                  <div className="rnames">
                    <div className="rnm">{t(`apps.rec.${rec.id}.name`, rec.name)}</div>
                    <div className="rtag">{t(`apps.rec.${rec.id}.tag`, rec.tag)}</div>
                  </div>
                </div>
                <div className="rds">{t(`apps.rec.${rec.id}.desc`, rec.desc)}</div>
                <button type="button" className="radd" disabled>
                  {t("apps.rec.soon", "Coming soon")}
                </button>
              </div>
            ))}
          </div>
        </section>

        <div className="appnote">
          <InfoIcon />
          <span>
            {t(
              "apps.note",
              "Every app shares the same token pool; the Files app runs partly on-device, while AI tasks always go through the cloud (zero-retention).",
            )}
          </span>
        </div>
      </div>
    </div>
  );
}

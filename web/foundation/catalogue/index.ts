export { AllAppsView } from "./AllAppsView";
export { APP_CATALOGUE, APP_CATEGORIES, RECOMMENDATIONS, type CatalogueApp, type AppCategory } from "./catalogue";
export { DEFAULT_ENABLED_APPS, withDefaultApps } from "./enabled-apps";
export { APPS_TEXTS } from "./texts";

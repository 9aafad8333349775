// Values fixed when the web application is built (vite.config.ts).
declare const __BROKER_ORIGIN__: string;
declare const __SITE_URL__: string;

import("./lazy-9c1d.js");
console.log("app");

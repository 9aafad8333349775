// The page reload on its own, so that tests can stand in for it (a test DOM cannot navigate).
export function reloadPage(): void {
  window.location.reload();
}

// Browser names that the page's own JavaScript (the store over localStorage) uses and the
// optimiser's externs do not declare: kept unrenamed.
/** @type {Storage} */
var localStorage;

// The throttled link the start-up benchmarks load the page over (Chromium's network
// emulation: bytes per second each way, milliseconds added to every request).
'use strict';
const THROTTLED = { offline: false, latency: 150, downloadThroughput: 1.6e6 / 8, uploadThroughput: 1.6e6 / 8 };

module.exports = { THROTTLED };

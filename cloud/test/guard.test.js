// The guessing limit with the shipped settings on a clock of the test's own: what a patient attacker
// who waits out every lock gets in a day, and the fresh start after a quiet quarter-hour.
'use strict';

const assert = require('node:assert/strict');
const { test } = require('node:test');
const { GuessGuard } = require('../guard');

const MINUTE = 60000;
const DAY = 24 * 60 * MINUTE;

function shipped() {
    const clock = { t: 0 };
    const guard = new GuessGuard({ limit: 5, windowMs: 15 * MINUTE, lockMs: MINUTE, maxLockMs: 60 * MINUTE,
        now: () => clock.t });
    return { clock, guard };
}

// Failures the attacker gets in `ms`, trying again the moment each lock ends.
function guessesWithin({ clock, guard }, ms) {
    const end = clock.t + ms;
    let guesses = 0;
    while (clock.t < end) {
        const wait = guard.waitFor('code');
        if (wait > 0) {
            clock.t += wait;
            continue;
        }
        guard.fail('code');
        ++guesses;
    }
    return guesses;
}

test('waiting out every lock gives 34 guesses the first day and 24 every day after', () => {
    const limited = shipped();
    assert.equal(guessesWithin(limited, DAY), 34);
    assert.equal(guessesWithin(limited, DAY), 24);
    assert.equal(guessesWithin(limited, DAY), 24);
});

test('the locks double from a minute up to an hour', () => {
    const { clock, guard } = shipped();
    for (let i = 0; i < 5; ++i) guard.fail('code');
    assert.equal(guard.waitFor('code'), 0, 'five failures are free');
    const waits = [];
    for (let i = 0; i < 9; ++i) {
        guard.fail('code');
        waits.push(guard.waitFor('code') / MINUTE);
        clock.t += guard.waitFor('code');
    }
    assert.deepEqual(waits, [1, 2, 4, 8, 16, 32, 60, 60, 60]);
});

test('a quarter-hour without a failure after the last lock starts afresh; a right password clears the code', () => {
    const { clock, guard } = shipped();
    for (let i = 0; i < 7; ++i) guard.fail('code');
    clock.t += guard.waitFor('code') + 15 * MINUTE + 1;
    guard.sweep();
    assert.equal(guard.size, 0, 'forgotten');
    for (let i = 0; i < 5; ++i) guard.fail('code');
    assert.equal(guard.waitFor('code'), 0);
    guard.clear('code');
    for (let i = 0; i < 5; ++i) guard.fail('code');
    assert.equal(guard.waitFor('code'), 0);
    guard.fail('code');
    assert.equal(guard.waitFor('code'), MINUTE);
});

// The backup operations on a database of the test's own, without the HTTP around them: a first
// backup finds a free code, and gives up after twenty taken ones instead of overwriting one.
'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { test } = require('node:test');
const { AceBase } = require('acebase');
const { Backups } = require('../backups');
const { GuessGuard } = require('../guard');

const record = {
    DataVersion: 2, SettingData: '{}', PlayerData: '{"backUpPassword":"9999"}', BattleCharaOwnList: '{}',
    SupportCharaOwnList: '{}', ItemOwnList: '{}', AchievedDataList: '{}', UnlockedDataList: '{}',
    SuppressionDataList: '{}', BackUpDateTime: '639000000000000000',
};

test('a first backup takes a free code and never one that is taken', async (t) => {
    const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'velmora-backups-test-'));
    const db = new AceBase('velmora', { logLevel: 'error', storage: { path: dir } });
    t.after(async () => {
        await db.close();
        fs.rmSync(dir, { recursive: true, force: true });
    });
    await db.ready();
    const draws = [];
    let next = ['1111111111', '1111111111', '2222222222'];
    const guard = () => new GuessGuard({ limit: 5, windowMs: 1000, lockMs: 10, maxLockMs: 10 });
    const backups = new Backups(db, {
        codeGuard: guard(), addressGuard: guard(),
        randomDigits: (length) => {
            const drawn = length === 4 ? '0042' : (next.shift() ?? '1111111111');
            draws.push(drawn);
            return drawn;
        },
    });
    assert.deepEqual(await backups.create({ record }), { userCode: '1111111111', password: '0042' });
    assert.deepEqual(await backups.create({ record }), { userCode: '2222222222', password: '0042' },
        'the taken code was drawn again');

    // Nothing but taken codes: twenty tries, then the refusal, and the record there is untouched.
    next = [];
    draws.length = 0;
    await assert.rejects(backups.create({ record: { ...record, PlayerData: '{}' } }),
        (err) => err.status === 503 && err.message === 'UserCodeGenerationLimitOver');
    assert.equal(draws.filter((d) => d.length === 10).length, 20);
    const kept = (await db.ref('SaveData/1111111111').get()).val();
    assert.equal(kept.PlayerData, '{"backUpPassword":""}');
    assert.match(kept.Password, /^scrypt\$/);
});

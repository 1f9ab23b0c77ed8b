"""Velmora's economy model: the curves behind the numeric tables and a coarse play model that checks the pacing.

Everything numeric that grows with a level comes from here: the enemy level bands (hit points, experience, gold),
the level-up cost bands of both kinds of character and the pacing figures quoted in docs/balance.md.
`python3 tools/content/generate.py --report` prints those figures again, so the document, the tables and this
model can be compared at any time; the simulator checks the same milestones on the real game.

How the enemy curve is made: the enemy level rises by one per defeated enemy, so a level stands for a point in a
player's life. The model follows a reference player (the two starting characters, every point of experience spent
on them, every charged skill used) level by level, and sets an enemy's hit points to what that player deals in the
target fighting time T(L), times the investment factor M(L) for the growth that the model does not play out
(seal releases, limit breaks, support characters, belongings, protection jewels).
"""

import math

# Game constants the model depends on (the game's Define holds the same values).
MAX_EXP = 9_999_999
MAX_GOLD = 9_999_999
MAX_CRYSTAL = 9999
INT32_MAX = 2**31 - 1
BOSS_DEFEAT_CRYSTAL_COUNT = 20
GACHA_CRYSTAL_COUNT = 20
REVIVE_REQUIRED_EXP_RATE = 5.0
RESUME_REWARD_MAX_MINUTES = 60
RESUME_REWARD_EXP_GOLD_RATE = 0.2
PARAMETER_RAISE_RATE = 1.8
PARAMETER_LEVEL_BONUS = 10.0
MAX_LEVEL = 150
INITIAL_MAX_LEVEL = 100
MAX_LIMIT_BREAKS = 25
LADDER_LENGTH = 50
BOSS_EVERY = 10

# Seconds around every fight that are not spent hitting: death animation, the 2.5 s pause before the next enemy,
# its model load and the 1 s before it can be attacked. Bosses add the appearance banner.
ENEMY_OVERHEAD_SECONDS = 4.5
BOSS_BANNER_SECONDS = 2.0
# Time a character's attack presentation adds to its attack interval (projectile flight and hit).
ATTACK_PRESENTATION_SECONDS = 0.5

# ---------------------------------------------------------------------------------------------------------------
# Pacing targets.


def target_fight_seconds(lv):
    """T(L): seconds the reference player spends hitting an ordinary enemy of level L."""
    return 2.5 + 4.0 * math.log10(lv)


def investment_factor(lv):
    """M(L): damage growth beyond levels, limit breaks and skill levels that a player is expected to have bought by
    level L: seal releases (up to x2.5), support characters' buffs, belongings and protection jewels."""
    if lv <= 500:
        return 1.0
    return (lv / 500.0) ** 0.45


# ---------------------------------------------------------------------------------------------------------------
# Enemy rewards: experience and gold per ordinary enemy; bosses (every 10th ladder position) multiply them.

ENEMY_EXP_BASE = 20.0
ENEMY_EXP_SCALE = 0.8
ENEMY_EXP_POWER = 1.15
ENEMY_GOLD_BASE = 10.0
ENEMY_GOLD_SCALE = 0.5
ENEMY_GOLD_POWER = 1.10
BOSS_HP_FACTOR = 6
BOSS_EXP_FACTOR = 5
BOSS_GOLD_FACTOR = 5
# Beyond the last band every level keeps the last band's figures.
ENEMY_LAST_BAND_LV = 20000


def enemy_exp(lv):
    return int(round(ENEMY_EXP_BASE + ENEMY_EXP_SCALE * lv**ENEMY_EXP_POWER))


def enemy_gold(lv):
    return int(round(ENEMY_GOLD_BASE + ENEMY_GOLD_SCALE * lv**ENEMY_GOLD_POWER))


def enemy_band_starts():
    """Lowest level of each band: one level per band through the tutorial, coarser later."""
    starts = list(range(1, 21))
    starts += list(range(25, 101, 5))
    starts += list(range(110, 301, 10))
    starts += list(range(325, 1001, 25))
    starts += list(range(1100, 5001, 100))
    starts += list(range(5250, 10001, 250))
    starts += list(range(11000, ENEMY_LAST_BAND_LV + 1, 1000))
    return starts


# ---------------------------------------------------------------------------------------------------------------
# Level-up costs. Battle characters: cost(l) = 3 l^2.4 + 5; support characters pay 40 %. The table stores one
# linear piece (addExp + l * rate) per band that meets the curve at both ends of its band.

BATTLE_COST_BASE = 3.0
BATTLE_COST_POWER = 2.4
BATTLE_COST_OFFSET = 5.0
SUPPORT_COST_SHARE = 0.4


def battle_cost_curve(lv):
    return BATTLE_COST_BASE * lv**BATTLE_COST_POWER + BATTLE_COST_OFFSET


def support_cost_curve(lv):
    return SUPPORT_COST_SHARE * battle_cost_curve(lv)


def _linear_piece(curve, lo, hi):
    rate = max(1, int(round((curve(hi) - curve(lo)) / max(1, hi - lo))))
    add = int(round(curve(lo) - lo * rate))
    return add, rate


def cost_band_ends():
    """Highest level of each cost band: single levels at the start, where a straight piece would overshoot the
    curve the most, then bands of 5 and of 10 levels."""
    return list(range(1, 11)) + list(range(15, 51, 5)) + list(range(60, MAX_LEVEL + 1, 10))


def chara_exp_rows():
    rows = []
    lo = 1
    for hi in cost_band_ends():
        b_add, b_rate = _linear_piece(battle_cost_curve, lo, hi)
        s_add, s_rate = _linear_piece(support_cost_curve, lo, hi)
        rows.append(dict(maxLv=hi, battleCharaAddExp=b_add, battleCharaRate=b_rate, supportCharaAddExp=s_add,
                         supportCharaRate=s_rate))
        lo = hi + 1
    return rows


def _cost(rows, lv, key_add, key_rate):
    for row in rows:  # first band whose maxLv covers the level, as the game looks it up
        if row["maxLv"] >= lv:
            return row[key_add] + lv * row[key_rate]
    return None


def battle_cost(rows, lv):
    return _cost(rows, lv, "battleCharaAddExp", "battleCharaRate")


def support_cost(rows, lv):
    return _cost(rows, lv, "supportCharaAddExp", "supportCharaRate")


# ---------------------------------------------------------------------------------------------------------------
# Character numbers, computed as the battle computes them.


def curve_param(init, up, lv):
    d = float(lv - 1)
    return init + math.floor((d**PARAMETER_RAISE_RATE * up + PARAMETER_LEVEL_BONUS * d) * 0.5)


def linear_param(init, up, lv):
    return init + math.floor((lv - 1) * up)


def attack_period(speed):
    fast = (50 - min(max(speed, 0), 40)) / 10.0
    late = (50 - 0.5 * min(max(speed, 0), 70)) / 10.0
    return (fast + late) / 2.0 + ATTACK_PRESENTATION_SECONDS


def skill_cool(base, dex):
    return max(10.0, base - min(max(dex, 0), 100) / 10.0)


def skill_level_after_uses(uses):
    lv = 1  # a skill at level L needs L uses to reach L + 1
    while lv < 99 and uses >= lv * (lv + 1) // 2:
        lv += 1
    return lv


class Fighter:
    """One battle character as the reference player fights with it."""

    def __init__(self, row):
        self.row = row
        self.lv = 1
        self.limit_breaks = 0
        self.shot_uses = 0.0
        self.spell_uses = 0.0

    @property
    def max_lv(self):
        return INITIAL_MAX_LEVEL + 2 * self.limit_breaks

    def attack(self):
        return curve_param(self.row["initAttack"], self.row["attackUpRate"], self.lv)

    def dex(self):
        return linear_param(self.row["initDex"], self.row["dexUpRate"], self.lv)

    def luck(self):
        return linear_param(self.row["initLuck"], self.row["luckUpRate"], self.lv)

    def speed(self):
        return linear_param(self.row["initSpeed"], self.row["speedUpRate"], self.lv)

    def shot_cool(self):
        return skill_cool(self.row["attack2BasicTime"], self.dex())

    def spell_cool(self):
        return skill_cool(self.row["attack3BasicTime"], self.dex())

    def dps(self):
        """Average damage per second: normal attacks with their critical share, plus both skills at their levels."""
        crit = min(1.0, int(self.luck()) / 1000.0) * 0.5
        atk = self.attack() * (1.0 + crit)
        shot = self.row["attack2InitRate"] + self.row["attack2UpRate"] * skill_level_after_uses(int(self.shot_uses))
        spell = self.row["attack3InitRate"] + self.row["attack3UpRate"] * skill_level_after_uses(int(self.spell_uses))
        return atk / attack_period(self.speed()) + atk * shot / self.shot_cool() + atk * spell / self.spell_cool()

    def use_skills(self, seconds):
        self.shot_uses += seconds / self.shot_cool()
        self.spell_uses += seconds / self.spell_cool()


def spend_exp(fighters, pool, cost_rows):
    """Every point goes to the lowest fighter that can still rise."""
    while True:
        open_ = [f for f in fighters if f.lv < min(f.max_lv, MAX_LEVEL)]
        if not open_:
            return pool
        f = min(open_, key=lambda x: x.lv)
        cost = battle_cost(cost_rows, f.lv)
        if cost > pool:
            return pool
        pool -= cost
        f.lv += 1


def reference_hp_curve(starters, fighter_gacha_share, max_lv=ENEMY_LAST_BAND_LV):
    """Walks the reference player through every level and returns {level: target ordinary hit points}."""
    cost_rows = chara_exp_rows()
    fighters = [Fighter(r) for r in starters]
    pool = 0
    summons = 0
    hp = {}
    for lv in range(1, max_lv + 1):
        dps = sum(f.dps() for f in fighters) * investment_factor(lv)
        t = target_fight_seconds(lv)
        hp[lv] = max(20, int(round(t * dps)))
        boss = lv % BOSS_EVERY == 0
        fight = t * (BOSS_HP_FACTOR if boss else 1)
        for f in fighters:
            f.use_skills(fight + ENEMY_OVERHEAD_SECONDS)
        pool = min(MAX_EXP, pool + enemy_exp(lv) * (BOSS_EXP_FACTOR if boss else 1))
        if boss:
            summons += BOSS_DEFEAT_CRYSTAL_COUNT // GACHA_CRYSTAL_COUNT
        for f in fighters:
            f.limit_breaks = min(MAX_LIMIT_BREAKS, int(summons * fighter_gacha_share))
        pool = spend_exp(fighters, pool, cost_rows)
    return hp


def enemy_level_rows(starters, fighter_gacha_share):
    curve = reference_hp_curve(starters, fighter_gacha_share)
    rows = []
    last_hp = 0
    for lv in enemy_band_starts():
        hp = max(curve[lv], last_hp)  # never weaker than the band before
        last_hp = hp
        exp, gold = enemy_exp(lv), enemy_gold(lv)
        rows.append(dict(minLv=lv, hp=hp, exp=exp, gold=gold, bossHp=hp * BOSS_HP_FACTOR,
                         bossExp=exp * BOSS_EXP_FACTOR, bossGold=gold * BOSS_GOLD_FACTOR))
    return rows


def band_for(rows, lv):
    found = None
    for row in rows:  # last band whose minLv is not above the level, as the game looks it up
        if row["minLv"] <= lv:
            found = row
    return found


# ---------------------------------------------------------------------------------------------------------------
# The play model: the reference player fights the real bands; summons give limit breaks at the fighters' share of
# the pool. Returns the figures at the checkpoints (hours) and the first time each milestone is reached.


def play(starters, level_rows, fighter_gacha_share, hours, checkpoints):
    cost_rows = chara_exp_rows()
    fighters = [Fighter(r) for r in starters]
    pool = gold = crystals = summons = 0
    t = 0.0
    lv = 1
    pos = 1
    milestones = {}
    snapshots = []
    pending = sorted(checkpoints)
    exp_earned = gold_earned = 0
    window_start = 0.0
    while t < hours * 3600.0:
        row = band_for(level_rows, lv)
        boss = pos % BOSS_EVERY == 0
        hp = row["bossHp"] if boss else row["hp"]
        dps = sum(f.dps() for f in fighters) * investment_factor(lv)
        fight = max(1.0, hp / dps)
        cycle = fight + ENEMY_OVERHEAD_SECONDS + (BOSS_BANNER_SECONDS if boss else 0.0)
        for f in fighters:
            f.use_skills(cycle)
        t += cycle
        exp = row["bossExp"] if boss else row["exp"]
        g = row["bossGold"] if boss else row["gold"]
        exp_earned += exp
        gold_earned += g
        pool = min(MAX_EXP, pool + exp)
        gold = min(MAX_GOLD, gold + g)
        if boss:
            crystals = min(MAX_CRYSTAL, crystals + BOSS_DEFEAT_CRYSTAL_COUNT)
            milestones.setdefault("first boss beaten", (t, lv))
        while crystals >= GACHA_CRYSTAL_COUNT:
            crystals -= GACHA_CRYSTAL_COUNT
            summons += 1
        for f in fighters:
            f.limit_breaks = min(MAX_LIMIT_BREAKS, int(summons * fighter_gacha_share))
        pool = spend_exp(fighters, pool, cost_rows)
        top = max(f.lv for f in fighters)
        for mark in (10, 50, 100, 150):
            if top >= mark:
                milestones.setdefault("first character at lv %d" % mark, (t, lv))
        if all(f.limit_breaks >= MAX_LIMIT_BREAKS for f in fighters):
            milestones.setdefault("25 limit breaks on a fighter", (t, lv))
        for mark in (100, 1000, 5000, 10000):
            if lv >= mark:
                milestones.setdefault("enemy lv %d" % mark, (t, lv))
        while pending and t >= pending[0] * 3600.0:
            span = max(1.0, t - window_start)
            snapshots.append(dict(hours=pending.pop(0), enemy_lv=lv, fighter_lv=[f.lv for f in fighters],
                                  fight_seconds=max(1.0, row["hp"] / dps), exp_per_min=60.0 * exp_earned / span,
                                  gold_per_min=60.0 * gold_earned / span, summons=summons,
                                  next_cost=battle_cost(cost_rows, min(f.lv for f in fighters))))
            exp_earned = gold_earned = 0
            window_start = t
        lv += 1
        pos = pos % LADDER_LENGTH + 1
    return snapshots, milestones

#!/usr/bin/env python3
"""Writes Velmora's master-data tables (data/master/<Name>Master.csv) from the content of world.py and
progression.py and the curves of balance.py, after checking that every id the tables name exists.

    python3 tools/content/generate.py            # rewrite the tables
    python3 tools/content/generate.py --check    # only check that the tables on disk and the figures quoted in
                                                 # docs/balance.md are what it would write
    python3 tools/content/generate.py --report   # print the pacing figures quoted in docs/balance.md

Standard library only; the output is byte-for-byte reproducible.
"""

import argparse
import csv
import io
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import balance  # noqa: E402
import progression as P  # noqa: E402
import world as W  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
OUT_DIR = os.path.join(ROOT, "data", "master")

# Field lists in declared order, with the column type of each field: i int, f float, b bool, s string, a int[].
SCHEMAS = {
    "BattleCharaMaster": [
        ("id", "i"), ("name", "s"), ("shortName", "s"), ("resourceName", "s"), ("species", "i"),
        ("initAttack", "i"), ("attackUpRate", "f"), ("initSpeed", "i"), ("speedUpRate", "f"), ("initDex", "i"),
        ("dexUpRate", "f"), ("initLuck", "i"), ("luckUpRate", "f"), ("attack1Effect", "i"),
        ("attack1EffectAdvRate", "f"), ("attack1EffectDisAdvRate", "f"), ("attack2Name", "s"),
        ("attack2InitRate", "f"), ("attack2UpRate", "f"), ("attack2Effect", "i"), ("attack2EffectAdvRate", "f"),
        ("attack2EffectDisAdvRate", "f"), ("attack2BasicTime", "i"), ("attack3Name", "s"), ("attack3InitRate", "f"),
        ("attack3UpRate", "f"), ("attack3Effect", "i"), ("attack3EffectAdvRate", "f"),
        ("attack3EffectDisAdvRate", "f"), ("attack3BasicTime", "i"), ("belongingsId", "i"),
        ("belongingsEffectUpRate", "f"), ("releaseSealItemId", "i"), ("initReleaseSealItemQuantity", "i"),
        ("releaseSealItemQuantityUpRate", "f"),
        ("attendant1ReleaseItemId1", "i"), ("attendant1ReleaseItem1Quantity", "i"),
        ("attendant1ReleaseItemId2", "i"), ("attendant1ReleaseItem2Quantity", "i"),
        ("attendant1ReleaseItemId3", "i"), ("attendant1ReleaseItem3Quantity", "i"),
        ("attendant2ReleaseItemId1", "i"), ("attendant2ReleaseItem1Quantity", "i"),
        ("attendant2ReleaseItemId2", "i"), ("attendant2ReleaseItem2Quantity", "i"),
        ("attendant2ReleaseItemId3", "i"), ("attendant2ReleaseItem3Quantity", "i"),
        ("expeditionAdvIds", "a"), ("protectionType", "i"), ("cv", "s"), ("illust", "s"), ("isEnabled", "b"),
    ],
    "SupportCharaMaster": [
        ("id", "i"), ("name", "s"), ("shortName", "s"), ("resourceName", "s"), ("species", "i"), ("effect1", "i"),
        ("effect1Target", "i"), ("initEffect1", "i"), ("effect1UpRate", "f"), ("effect2", "i"),
        ("effect2Target", "i"), ("initEffect2", "i"), ("effect2UpRate", "f"), ("awakeningItemId", "i"),
        ("awakeningItemQuantity", "i"), ("evolveToCharaId", "i"), ("illust", "s"),
    ],
    "CharaExpMaster": [
        ("maxLv", "i"), ("battleCharaAddExp", "i"), ("battleCharaRate", "i"), ("supportCharaAddExp", "i"),
        ("supportCharaRate", "i"),
    ],
    "EnemyMaster": [
        ("id", "i"), ("name", "s"), ("resourceName", "s"), ("species", "i"), ("element", "i"), ("isFlying", "b"),
    ],
    "EnemyLvMaster": [
        ("minLv", "i"), ("hp", "i"), ("exp", "i"), ("gold", "i"), ("bossHp", "i"), ("bossExp", "i"),
        ("bossGold", "i"),
    ],
    "EnemyEncountMaster": [("id", "i"), ("enemyId", "i"), ("scale", "f"), ("isBoss", "b")],
    "ProtectionJewelMaster": [("typeId", "i"), ("lv", "i"), ("effectId", "i"), ("effectValue", "f")]
    + [pair for k in range(1, 7) for pair in ((f"itemId{k}", "i"), (f"itemQuantity{k}", "i"))],
    "FieldMaster": [("id", "i"), ("name", "s"), ("resourceName", "s")],
    "ItemMaster": [
        ("id", "i"), ("name", "s"), ("resourceName", "s"), ("description", "s"), ("rarity", "i"),
        ("isCommon", "b"), ("isBattleItem", "b"), ("isEnabled", "b"),
    ],
    "GachaMaster": [("id", "i"), ("charaType", "i"), ("charaId", "i"), ("appearanceType", "i"), ("weight", "i")],
    "ShopProductMaster": [
        ("id", "i"), ("shopType", "i"), ("productType", "i"), ("productId", "i"), ("quantity", "i"), ("price", "i"),
    ],
    "ExchangeMaster": [
        ("id", "i"), ("requiredItemId", "i"), ("requiredQuantity", "i"), ("productType", "i"), ("productId", "i"),
        ("quantity", "i"),
    ],
    "ExpeditionPlaceMaster": [
        ("id", "i"), ("name", "s"), ("resourceName", "s"), ("expeditionTime", "i"), ("isEnabled", "b"),
    ],
    "ExpeditionItemMaster": [("placeId", "i"), ("itemId", "i"), ("percent", "i"), ("maxQuantity", "i")],
    "LoginBonusMaster": [
        ("id", "i"), ("totalLoginDays", "i"), ("bonusType", "i"), ("bonusId", "i"), ("quantity", "i"),
    ],
    "AchievementMaster": [
        ("id", "i"), ("triggerId", "i"), ("name", "s"), ("description", "s"), ("conditionId", "i"),
        ("conditionValue", "i"), ("subConditionValue", "i"), ("rewardType", "i"), ("rewardId", "i"),
        ("rewardQuantity", "i"), ("orderNo", "i"),
    ],
    "SuppressionEnemyMaster": [
        ("id", "i"), ("enemyId", "i"), ("scale", "f"), ("description", "s"), ("resourceName", "s"),
        ("recommendLv", "i"), ("hp", "i"), ("timeLimit", "i"), ("coolTime", "i"), ("gimmickId1", "i"),
        ("gimmickId2", "i"), ("validElements", "a"), ("validSpecies", "i"), ("isEnabled", "b"),
    ],
    "SuppressionItemMaster": [("id", "i"), ("itemId", "i"), ("quantity", "i"), ("percent", "i")],
    "TitleMaster": [
        ("id", "i"), ("name", "s"), ("bgmId", "i"), ("bgmName", "s"), ("resourceName", "s"), ("orderNo", "i"),
    ],
    "BgmMaster": [
        ("id", "i"), ("name", "s"), ("resourceName", "s"), ("description", "s"), ("arrange", "s"), ("bgmType", "i"),
        ("isArrange", "b"), ("locked", "b"), ("orderNo", "i"),
    ],
    "TutorialMaster": [("command", "s"), ("parameter1", "s"), ("parameter2", "s")],
}

STARTER_IDS = (1, 2)

# ---------------------------------------------------------------------------------------------------------------
# Table builders.


def battle_chara_rows():
    rows = []
    for (cid, name, short, res, species, stats, a1, a2, a3, belong_rate, adv_ids, prot) in W.BATTLE_CHARAS:
        atk, atk_up, spd, spd_up, dex, dex_up, luck, luck_up = stats
        row = dict(id=cid, name=name, shortName=short, resourceName=res, species=species, initAttack=atk,
                   attackUpRate=atk_up, initSpeed=spd, speedUpRate=spd_up, initDex=dex, dexUpRate=dex_up,
                   initLuck=luck, luckUpRate=luck_up, attack1Effect=a1[0], attack1EffectAdvRate=a1[1],
                   attack1EffectDisAdvRate=a1[2])
        for n, (skill_name, init, up, eff, adv, dis, basic) in ((2, a2), (3, a3)):
            row.update({f"attack{n}Name": skill_name, f"attack{n}InitRate": init, f"attack{n}UpRate": up,
                        f"attack{n}Effect": eff, f"attack{n}EffectAdvRate": adv, f"attack{n}EffectDisAdvRate": dis,
                        f"attack{n}BasicTime": basic})
        row.update(belongingsId=100 + cid, belongingsEffectUpRate=belong_rate,
                   releaseSealItemId=W.KEY_BY_SPECIES[species], initReleaseSealItemQuantity=5,
                   releaseSealItemQuantityUpRate=0.5)
        for slot, cost in zip((1, 2), W.slot_costs(cid, adv_ids)):
            for k, (item, qty) in enumerate(cost, start=1):
                row[f"attendant{slot}ReleaseItemId{k}"] = item
                row[f"attendant{slot}ReleaseItem{k}Quantity"] = qty
        row.update(expeditionAdvIds=adv_ids, protectionType=prot, cv=W.VOICE_CREDIT, illust=W.ART_CREDIT,
                   isEnabled=True)
        rows.append(row)
    return rows


def support_chara_rows():
    rows = []
    for (sid, name, short, res, species, (e1, t1), (e2, t2), awaken_qty, evolve_to) in W.SUPPORT_CHARAS:
        i1, u1 = W.EFFECT_GROWTH[e1]
        i2, u2 = W.EFFECT_GROWTH[e2]
        # Awakening costs the seal key of the support character's own species.
        rows.append(dict(id=sid, name=name, shortName=short, resourceName=res, species=species, effect1=e1,
                         effect1Target=t1, initEffect1=i1, effect1UpRate=u1, effect2=e2, effect2Target=t2,
                         initEffect2=i2, effect2UpRate=u2, awakeningItemId=W.KEY_BY_SPECIES[species],
                         awakeningItemQuantity=awaken_qty, evolveToCharaId=evolve_to, illust=W.ART_CREDIT))
    return rows


def starters():
    by_id = {r["id"]: r for r in battle_chara_rows()}
    return [by_id[i] for i in STARTER_IDS]


def fighter_gacha_share():
    """Chance that one summon draws a given starting character once the pool is complete (every character owned)."""
    total = sum(w for (_t, _c, _a, w) in P.GACHA if w > 0)
    mine = sum(w for (t, c, _a, w) in P.GACHA if t == 1 and c == STARTER_IDS[0] and w > 0)
    return mine / total


_LEVEL_ROWS = None


def enemy_level_rows():
    global _LEVEL_ROWS
    if _LEVEL_ROWS is None:
        _LEVEL_ROWS = balance.enemy_level_rows(starters(), fighter_gacha_share())
    return _LEVEL_ROWS


def encount_rows():
    return [dict(id=i, enemyId=eid, scale=scale, isBoss=(i % balance.BOSS_EVERY == 0))
            for i, (eid, scale) in enumerate(W.LADDER, start=1)]


# Protection tracks: 1 might, 2 swiftness, 3 fortune, 4 affinity, 5 technique. Ten levels each:
# (ProtectionJewelEffectType, value). The six materials are the five shards and the rough stone.
PROTECTION_TRACKS = {
    1: [(1, 30), (10, 0.1), (1, 60), (7, 0.05), (1, 120), (11, 0.3), (1, 240), (8, 10), (1, 480), (11, 0.5)],
    2: [(2, 1), (4, 1), (2, 2), (5, 2), (2, 2), (4, 1), (2, 3), (5, 3), (10, 0.2), (2, 4)],
    3: [(3, 5), (6, 1), (3, 5), (7, 0.1), (3, 10), (6, 2), (3, 10), (7, 0.15), (6, 3), (3, 20)],
    4: [(8, 5), (9, 5), (8, 5), (10, 0.1), (9, 10), (8, 10), (11, 0.2), (9, 10), (8, 15), (1, 300)],
    5: [(10, 0.1), (4, 1), (11, 0.2), (5, 2), (10, 0.2), (11, 0.3), (4, 2), (5, 3), (10, 0.3), (11, 0.5)],
}
# The track's own shard, the one it borrows from, and how many of each a level costs.
PROTECTION_SHARDS = {1: (31, 35), 2: (32, 33), 3: (33, 34), 4: (34, 31), 5: (35, 32)}
SHARD_IDS = [31, 32, 33, 34, 35]
ROUGH_STONE_ID = 36


def protection_rows():
    rows = []
    for type_id, levels in PROTECTION_TRACKS.items():
        main, second = PROTECTION_SHARDS[type_id]
        for lv, (effect, value) in enumerate(levels, start=1):
            need = {main: 5 * lv, second: 3 * lv, ROUGH_STONE_ID: max(0, lv - 4)}
            row = dict(typeId=type_id, lv=lv, effectId=effect, effectValue=value)
            # All six pairs are listed, required and spent; unused pairs carry quantity 0.
            for k, item in enumerate(SHARD_IDS + [ROUGH_STONE_ID], start=1):
                row[f"itemId{k}"] = item
                row[f"itemQuantity{k}"] = need.get(item, 0)
            rows.append(row)
    return rows


def suppression_rows():
    curve = balance.reference_hp_curve(starters(), fighter_gacha_share(), max_lv=9000)
    enemies, items = [], []
    for (bid, eid, scale, desc, res, rec_lv, limit, cool, g1, g2, elements, species, rewards) in W.SUPPRESSION_BOSSES:
        dps = curve[rec_lv] / balance.target_fight_seconds(rec_lv)
        # At its recommended level a boss falls in about half of its time limit; a species-locked boss leaves the
        # player fewer characters to choose from, so it asks for a little less.
        share = 0.4 if species else 0.5
        hp = int(round(dps * limit * share, -2))
        enemies.append(dict(id=bid, enemyId=eid, scale=scale, description=desc, resourceName=res, recommendLv=rec_lv,
                            hp=hp, timeLimit=limit, coolTime=cool, gimmickId1=g1, gimmickId2=g2,
                            validElements=elements, validSpecies=species, isEnabled=True))
        for item, qty, pct in rewards:
            items.append(dict(id=bid, itemId=item, quantity=qty, percent=pct))
    return enemies, items


def achievement_rows():
    rows = []
    last_in_group = {}
    for n, a in enumerate(P.ACHIEVEMENTS, start=1):
        trigger = last_in_group.get(a["group"], 0) if a["chained"] else 0
        last_in_group[a["group"]] = n
        # The list formats only the name with the threshold; the description is shown as it stands.
        description = a["description"].replace("{0}", str(a["conditionValue"]))
        rows.append(dict(id=n, triggerId=trigger, name=a["name"], description=description,
                         conditionId=a["conditionId"], conditionValue=a["conditionValue"],
                         subConditionValue=a["subConditionValue"], rewardType=a["rewardType"],
                         rewardId=a["rewardId"], rewardQuantity=a["rewardQuantity"], orderNo=n * 10))
    return rows


def build_tables():
    supp_enemies, supp_items = suppression_rows()
    bgm_rows = [dict(id=i, name=n, resourceName=r, description=d, arrange=a, bgmType=t, isArrange=ia, locked=lk,
                     orderNo=i * 10) for (i, n, r, d, a, t, ia, lk) in W.BGMS]
    bgm_name = {r["id"]: r["name"] for r in bgm_rows}
    return {
        "BattleCharaMaster": battle_chara_rows(),
        "SupportCharaMaster": support_chara_rows(),
        "CharaExpMaster": balance.chara_exp_rows(),
        "EnemyMaster": [dict(id=i, name=n, resourceName=r, species=s, element=e, isFlying=f)
                        for (i, n, r, s, e, f) in W.ENEMIES],
        "EnemyLvMaster": enemy_level_rows(),
        "EnemyEncountMaster": encount_rows(),
        "ProtectionJewelMaster": protection_rows(),
        "FieldMaster": [dict(id=i, name=n, resourceName=r) for (i, n, r) in W.FIELDS],
        "ItemMaster": [dict(id=i, name=n, resourceName=r, description=d, rarity=ra, isCommon=c, isBattleItem=b,
                            isEnabled=True) for (i, n, r, d, ra, c, b) in W.ITEMS],
        "GachaMaster": [dict(id=n, charaType=t, charaId=c, appearanceType=a, weight=w)
                        for n, (t, c, a, w) in enumerate(P.GACHA, start=1)],
        "ShopProductMaster": [dict(id=n, shopType=s, productType=t, productId=p, quantity=q, price=pr)
                              for n, (s, t, p, q, pr) in enumerate(P.SHOP, start=1)],
        "ExchangeMaster": [dict(id=n, requiredItemId=ri, requiredQuantity=rq, productType=t, productId=p, quantity=q)
                           for n, (ri, rq, t, p, q) in enumerate(P.EXCHANGE, start=1)],
        "ExpeditionPlaceMaster": [dict(id=i, name=n, resourceName=r, expeditionTime=t, isEnabled=e)
                                  for (i, n, r, t, e) in W.EXPEDITION_PLACES],
        "ExpeditionItemMaster": [dict(placeId=pid, itemId=i, percent=p, maxQuantity=q)
                                 for pid, pool in W.EXPEDITION_ITEMS.items() for (i, p, q) in pool],
        "LoginBonusMaster": [dict(id=n, totalLoginDays=n, bonusType=t, bonusId=b, quantity=q)
                             for n, (t, b, q) in enumerate(P.LOGIN_BONUS, start=1)],
        "AchievementMaster": achievement_rows(),
        "SuppressionEnemyMaster": supp_enemies,
        "SuppressionItemMaster": supp_items,
        "TitleMaster": [dict(id=i, name=n, bgmId=b, bgmName=(bgm_name[b] if b else "ランダム"), resourceName=r,
                             orderNo=o) for (i, n, b, r, o) in W.TITLES],
        "BgmMaster": bgm_rows,
        "TutorialMaster": [dict(command=c, parameter1=p1, parameter2=p2) for (c, p1, p2) in P.TUTORIAL],
    }


# ---------------------------------------------------------------------------------------------------------------
# Checks: every rule the game needs the data to hold, before anything is written.


class Problems:
    def __init__(self):
        self.items = []

    def __call__(self, ok, message):
        if not ok:
            self.items.append(message)


def check_tables(t):
    bad = Problems()
    ids = {name: [r["id"] for r in rows] for name, rows in t.items() if rows and "id" in rows[0]}
    for name, id_list in ids.items():
        if name != "SuppressionItemMaster":
            bad(len(id_list) == len(set(id_list)), f"{name}: duplicate ids")
    item_ids = set(ids["ItemMaster"])
    battle_ids = set(ids["BattleCharaMaster"])
    support_ids = set(ids["SupportCharaMaster"])
    enemy_ids = set(ids["EnemyMaster"])
    bgm_ids = set(ids["BgmMaster"])
    place_ids = set(ids["ExpeditionPlaceMaster"])
    supp_ids = set(ids["SuppressionEnemyMaster"])
    currencies = {1, 2, 3}

    def product_ok(ptype, pid, where):
        known = {1: item_ids, 2: battle_ids, 3: support_ids, 4: bgm_ids}.get(ptype)
        bad(known is not None and pid in known, f"{where}: product ({ptype}, {pid}) does not exist")

    def required_item_ok(item, where):
        # Costs are paid from item stacks; gold, experience and crystals are not stacks and could never be paid.
        bad(item in item_ids, f"{where}: item {item} does not exist")
        bad(item not in currencies, f"{where}: item {item} is a currency, not a stack")

    for fixed in (1, 2, 3, 41, 201, 301, 302, 401, 402):
        bad(fixed in item_ids, f"ItemMaster: fixed item {fixed} missing")
    for fixed in (1, 2, 3, 14, 15):
        bad(fixed in battle_ids, f"BattleCharaMaster: fixed character {fixed} missing")

    track_types = {r["typeId"] for r in t["ProtectionJewelMaster"]}
    for r in t["BattleCharaMaster"]:
        where = f"BattleCharaMaster {r['id']}"
        required_item_ok(r["belongingsId"], where)
        required_item_ok(r["releaseSealItemId"], where)
        for slot in (1, 2):
            for k in (1, 2, 3):
                required_item_ok(r[f"attendant{slot}ReleaseItemId{k}"], where)
        for p in r["expeditionAdvIds"]:
            bad(p in place_ids, f"{where}: expedition place {p} does not exist")
        bad(r["protectionType"] in track_types, f"{where}: protection track {r['protectionType']} missing")
        bad(1 <= r["species"] <= 6, f"{where}: species {r['species']}")
        for n in (1, 2, 3):
            bad(0 <= r[f"attack{n}Effect"] <= 12, f"{where}: attack{n}Effect")
    copy = next(r for r in t["BattleCharaMaster"] if r["id"] == W.COPY_CHARA_ID)
    bad("{0}" in copy["attack2Name"] and "{0}" in copy["attack3Name"], "copy character's skill names need {0}")
    for r in t["BattleCharaMaster"]:
        if r["id"] != W.COPY_CHARA_ID:
            bad("{" not in r["attack2Name"] + r["attack3Name"], f"BattleCharaMaster {r['id']}: stray brace")

    evolve_targets = set()
    used_effects, used_targets = set(), set()
    for r in t["SupportCharaMaster"]:
        where = f"SupportCharaMaster {r['id']}"
        required_item_ok(r["awakeningItemId"], where)
        if r["evolveToCharaId"] > 0:
            bad(r["evolveToCharaId"] in battle_ids, f"{where}: evolves into missing {r['evolveToCharaId']}")
            evolve_targets.add(r["evolveToCharaId"])
        used_effects |= {r["effect1"], r["effect2"]}
        used_targets |= {r["effect1Target"], r["effect2Target"]}
    bad(used_effects == set(range(1, 28)), f"support effects not used: {set(range(1, 28)) - used_effects}")
    bad(used_targets == set(range(1, 7)), f"support targets not used: {set(range(1, 7)) - used_targets}")
    bad(len(evolve_targets) >= 4, "fewer than four evolution targets")

    # Evolution targets come from evolution only.
    for r in t["GachaMaster"]:
        if r["charaType"] == 1:
            bad(r["charaId"] in battle_ids, f"GachaMaster {r['id']}: battle character {r['charaId']} missing")
            bad(r["charaId"] not in evolve_targets, f"GachaMaster {r['id']}: evolution target in the pool")
        else:
            bad(r["charaId"] in support_ids, f"GachaMaster {r['id']}: support character {r['charaId']} missing")
    new_player_pool = [r for r in t["GachaMaster"] if r["weight"] > 0 and
                       (r["appearanceType"] == 1 or (r["appearanceType"] == 2 and r["charaType"] == 1 and
                                                     r["charaId"] in (1, 2, 3)))]
    bad(bool(new_player_pool), "summoning pool is empty for a new player")
    pool_charas = [(r["charaType"], r["charaId"]) for r in t["GachaMaster"]]
    bad(len(pool_charas) == len(set(pool_charas)), "a character has two summoning rows (it would be listed twice)")
    gifts = ([(r["productType"], r["productId"], f"ShopProductMaster {r['id']}") for r in t["ShopProductMaster"]]
             + [(r["productType"], r["productId"], f"ExchangeMaster {r['id']}") for r in t["ExchangeMaster"]]
             + [(r["bonusType"], r["bonusId"], f"LoginBonusMaster {r['id']}") for r in t["LoginBonusMaster"]]
             + [(r["rewardType"], r["rewardId"], f"AchievementMaster {r['id']}") for r in t["AchievementMaster"]])
    for ptype, pid, where in gifts:
        product_ok(ptype, pid, where)
        bad(not (ptype == 2 and pid in evolve_targets), f"{where}: gives an evolution target")
    for r in t["ShopProductMaster"] + t["ExchangeMaster"] + t["LoginBonusMaster"]:
        bad(r.get("productType", r.get("bonusType")) in (1, 2, 3), "shop, exchange and login gifts are types 1-3")
    for r in t["ExchangeMaster"]:
        required_item_ok(r["requiredItemId"], f"ExchangeMaster {r['id']}")

    ladder = t["EnemyEncountMaster"]
    bad([r["id"] for r in ladder] == list(range(1, len(ladder) + 1)), "ladder ids are not 1..N")
    for r in ladder:
        bad(r["enemyId"] in enemy_ids, f"EnemyEncountMaster {r['id']}: enemy {r['enemyId']} missing")
        bad(r["isBoss"] == (r["id"] % 10 == 0), f"EnemyEncountMaster {r['id']}: boss on every tenth only")
    lv_rows = t["EnemyLvMaster"]
    bad(lv_rows[0]["minLv"] <= 1, "enemy level bands do not start at 1")
    bad(lv_rows[-1]["minLv"] >= 10000, "enemy level bands stop below 10000")
    for a, b in zip(lv_rows, lv_rows[1:]):
        bad(a["minLv"] < b["minLv"], f"EnemyLvMaster: minLv {b['minLv']} out of order")
        for key in ("hp", "exp", "gold"):
            bad(a[key] <= b[key], f"EnemyLvMaster {b['minLv']}: {key} falls")
    for r in lv_rows:
        # A resume reward multiplies a boss's figures by up to 60 minutes in 32-bit arithmetic.
        bad(r["bossExp"] * balance.RESUME_REWARD_MAX_MINUTES <= balance.INT32_MAX, f"bossExp {r['minLv']} overflows")
        bad(r["bossGold"] * balance.RESUME_REWARD_MAX_MINUTES <= balance.INT32_MAX,
            f"bossGold {r['minLv']} overflows")
        bad(r["bossHp"] <= balance.INT32_MAX, f"bossHp {r['minLv']} overflows")
    cost_rows = t["CharaExpMaster"]
    for lv in range(1, balance.MAX_LEVEL + 1):
        bc, sc = balance.battle_cost(cost_rows, lv), balance.support_cost(cost_rows, lv)
        bad(bc is not None and bc > 0 and sc is not None and sc > 0, f"no cost band for level {lv}")
        if lv < balance.MAX_LEVEL and bc:
            # A revived character pays five times; the pool holds at most MAX_EXP.
            bad(bc * balance.REVIVE_REQUIRED_EXP_RATE <= balance.MAX_EXP, f"revived cost at {lv} above MAX_EXP")
            # The revive factor is applied in single precision, exact only below 2^24.
            bad(bc < 2**24, f"cost at {lv} is not exact in single precision")
    for a, b in zip(cost_rows, cost_rows[1:]):
        bad(a["maxLv"] < b["maxLv"], "cost bands out of order")

    for type_id in track_types:
        levels = sorted(r["lv"] for r in t["ProtectionJewelMaster"] if r["typeId"] == type_id)
        bad(levels == list(range(1, 11)), f"protection track {type_id} does not hold levels 1..10")
    for r in t["ProtectionJewelMaster"]:
        for k in range(1, 7):
            required_item_ok(r[f"itemId{k}"], f"ProtectionJewelMaster {r['typeId']}/{r['lv']}")
        bad(1 <= r["effectId"] <= 11, f"ProtectionJewelMaster {r['typeId']}/{r['lv']}: effect")

    for r in t["ExpeditionItemMaster"]:
        bad(r["placeId"] in place_ids, f"ExpeditionItemMaster: place {r['placeId']} missing")
        bad(r["itemId"] in item_ids, f"ExpeditionItemMaster: item {r['itemId']} missing")
    rarity = {r["id"]: r["rarity"] for r in t["ItemMaster"]}
    for p in place_ids:
        pool = [r for r in t["ExpeditionItemMaster"] if r["placeId"] == p]
        bad(any(rarity[r["itemId"]] < 4 for r in pool), f"expedition place {p} has no common rows")
    bad({rarity[r["itemId"]] for r in t["ExpeditionItemMaster"]} >= {1, 2, 3, 4, 5}, "expedition finds 1-5")

    for r in t["SuppressionEnemyMaster"]:
        bad(r["enemyId"] in enemy_ids, f"SuppressionEnemyMaster {r['id']}: enemy missing")
        bad(r["hp"] > 0, f"SuppressionEnemyMaster {r['id']}: hp")
        bad(any(x["id"] == r["id"] for x in t["SuppressionItemMaster"]), f"boss {r['id']} pays nothing")
    for r in t["SuppressionItemMaster"]:
        bad(r["id"] in supp_ids, f"SuppressionItemMaster: boss {r['id']} missing")
        bad(r["itemId"] in item_ids, f"SuppressionItemMaster: item {r['itemId']} missing")
    for r in t["TitleMaster"]:
        bad(r["bgmId"] == 0 or r["bgmId"] in bgm_ids, f"TitleMaster {r['id']}: music {r['bgmId']} missing")
    bad(any(r["bgmType"] == 2 and not r["locked"] for r in t["BgmMaster"]), "no unlocked battle track")
    unlocks = {r["rewardId"] for r in t["AchievementMaster"] if r["rewardType"] == 4}
    for r in t["BgmMaster"]:
        if r["locked"]:
            bad(r["id"] in unlocks, f"locked track {r['id']} has no achievement that unlocks it")

    ach = {r["id"]: r for r in t["AchievementMaster"]}
    for r in ach.values():
        bad(r["triggerId"] == 0 or r["triggerId"] in ach, f"AchievementMaster {r['id']}: trigger missing")
        bad(1 <= r["conditionId"] <= 17, f"AchievementMaster {r['id']}: condition")
        if r["conditionId"] in (2, 13, 14) and r["subConditionValue"]:
            bad(r["subConditionValue"] in battle_ids, f"AchievementMaster {r['id']}: sub-condition")
        if r["conditionId"] == 3 and r["subConditionValue"]:
            bad(r["subConditionValue"] in support_ids, f"AchievementMaster {r['id']}: sub-condition")
        if r["conditionId"] == 16 and r["subConditionValue"]:
            bad(r["subConditionValue"] in supp_ids, f"AchievementMaster {r['id']}: sub-condition")
    bad({r["conditionId"] for r in ach.values()} == set(range(1, 18)), "achievement conditions 1-17")
    for r in ach.values():
        bad("{" not in r["description"], f"AchievementMaster {r['id']}: the description is not a format")
        bad(r["name"].replace("{0}", "").count("{") == 0, f"AchievementMaster {r['id']}: stray brace in the name")
    bad({r["rewardType"] for r in ach.values()} == {1, 2, 3, 4}, "achievement reward types 1-4")

    known_commands = {"message", "moveScene", "waitForClick", "event", "hide", "tapAreaColor"}
    events = [r["parameter1"] for r in t["TutorialMaster"] if r["command"] == "event"]
    for r in t["TutorialMaster"]:
        bad(r["command"] in known_commands, f"TutorialMaster: unknown command {r['command']}")
    battle_order = ["FirstBattle", "SecondBattle", "SixthBattle", "SeventhBattle", "TenthBattle", "BossBeated"]
    bad([e for e in events if e in battle_order] == battle_order, "tutorial battle events out of order")
    return bad.items


# ---------------------------------------------------------------------------------------------------------------
# CSV output.


def cell(value, kind):
    if kind == "b":
        return "true" if value else "false"
    if kind == "a":
        return ";".join(str(int(v)) for v in value)
    if kind == "f":
        return repr(float(value))
    if kind == "i":
        if isinstance(value, bool) or int(value) != value:
            raise ValueError(f"not an int: {value!r}")
        v = int(value)
        if not -(2**31) <= v < 2**31:
            raise ValueError(f"int out of range: {v}")
        return str(v)
    return str(value)


def render(name, rows):
    out = io.StringIO()
    writer = csv.writer(out, lineterminator="\n", quoting=csv.QUOTE_MINIMAL)
    schema = SCHEMAS[name]
    writer.writerow([f for f, _ in schema])
    for row in rows:
        if set(row) != {f for f, _ in schema}:
            raise ValueError(f"{name}: fields {sorted(set(row) ^ {f for f, _ in schema})}")
        writer.writerow([cell(row[f], k) for f, k in schema])
    return out.getvalue()


# ---------------------------------------------------------------------------------------------------------------
# Report for docs/balance.md.


def report_lines(t):
    """The figures of docs/balance.md, as the Markdown lines the document quotes."""
    lines = []
    out = lines.append
    lv_rows, cost_rows = t["EnemyLvMaster"], t["CharaExpMaster"]
    share = fighter_gacha_share()
    out(f"summon share of one starting character: {share * 100:.2f} %")
    out("")
    out("| level | hp | exp | gold | boss hp | boss exp | boss gold | T(L) s | M(L) |")
    out("|---|---|---|---|---|---|---|---|---|")
    for lv in (1, 5, 10, 20, 50, 100, 200, 500, 1000, 2000, 3000, 5000, 10000, 20000):
        r = balance.band_for(lv_rows, lv)
        out(f"| {lv} | {r['hp']} | {r['exp']} | {r['gold']} | {r['bossHp']} | {r['bossExp']} | {r['bossGold']} | "
            f"{balance.target_fight_seconds(lv):.1f} | {balance.investment_factor(lv):.2f} |")
    out("")
    out("| level | battle cost | support cost | battle total | support total |")
    out("|---|---|---|---|---|")
    tot_b = tot_s = 0
    totals = {}
    for lv in range(1, balance.MAX_LEVEL + 1):
        totals[lv] = (tot_b, tot_s)
        tot_b += balance.battle_cost(cost_rows, lv)
        tot_s += balance.support_cost(cost_rows, lv)
    for lv in (1, 2, 5, 10, 20, 30, 50, 70, 100, 120, 149):
        out(f"| {lv} | {balance.battle_cost(cost_rows, lv)} | {balance.support_cost(cost_rows, lv)} | "
            f"{totals[lv][0]} | {totals[lv][1]} |")
    out(f"| 150 | – | – | {totals[150][0]} | {totals[150][1]} |")
    out("")
    out(f"revived level 149 to 150 costs {int(balance.battle_cost(cost_rows, 149) * 5)}")
    checkpoints = [0.05, 0.25, 0.5, 1, 2, 4, 8, 12, 20, 30, 40, 60, 80]
    snaps, milestones = balance.play(starters(), lv_rows, share, 90, checkpoints)
    out("")
    out("| hours | enemy lv | fighter levels | fight s | exp/min | gold/min | summons so far |")
    out("|---|---|---|---|---|---|---|")
    for s in snaps:
        out(f"| {s['hours']} | {s['enemy_lv']} | {s['fighter_lv'][0]}/{s['fighter_lv'][1]} | "
            f"{s['fight_seconds']:.1f} | {s['exp_per_min']:.0f} | {s['gold_per_min']:.0f} | {s['summons']} |")
    out("")
    for name, (secs, lv) in milestones.items():
        out(f"- {name}: {secs / 60:.1f} min ({secs / 3600:.2f} h), enemy lv {lv}")
    out("")
    enemy_name = {r["id"]: r["name"] for r in t["EnemyMaster"]}
    out("| boss | recommended lv | hp | time limit | cool-down |")
    out("|---|---|---|---|---|")
    for r in t["SuppressionEnemyMaster"]:
        out(f"| {r['id']} {enemy_name[r['enemyId']]} | {r['recommendLv']} | {r['hp']} | {r['timeLimit']} s | "
            f"{r['coolTime'] // 3600} h |")
    return lines


def stale_doc_lines(t):
    """Table rows of the report that docs/balance.md does not quote as they stand."""
    try:
        with open(os.path.join(ROOT, "docs", "balance.md"), encoding="utf-8") as f:
            doc = set(f.read().splitlines())
    except FileNotFoundError:
        return ["docs/balance.md is missing"]
    return [line for line in report_lines(t) if line.startswith("| ") and line not in doc]


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the tables on disk, write nothing")
    parser.add_argument("--report", action="store_true", help="print the figures of docs/balance.md")
    args = parser.parse_args()
    tables = build_tables()
    problems = check_tables(tables)
    if problems:
        for p in problems:
            print("problem:", p, file=sys.stderr)
        return 1
    if args.report:
        print("\n".join(report_lines(tables)))
        return 0
    stale = []
    for name, rows in tables.items():
        text = render(name, rows)
        path = os.path.join(OUT_DIR, f"{name}.csv")
        if args.check:
            try:
                with open(path, encoding="utf-8", newline="") as f:
                    if f.read() != text:
                        stale.append(name)
            except FileNotFoundError:
                stale.append(name)
        else:
            os.makedirs(OUT_DIR, exist_ok=True)
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write(text)
    if args.check:
        for line in stale_doc_lines(tables):
            print("docs/balance.md does not quote:", line, file=sys.stderr)
            stale.append("docs/balance.md")
    if stale:
        print("out of date:", ", ".join(sorted(set(stale))), file=sys.stderr)
        return 1
    if not args.check:
        print(f"wrote {len(tables)} tables to {os.path.relpath(OUT_DIR, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

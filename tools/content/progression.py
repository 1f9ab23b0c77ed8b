"""Velmora's progression content: the summoning pool, shop, exchange, login calendar, achievements and the tutorial
script. Hand-written; generate.py turns it into the master-data tables."""

# ProductType / RewardType
ITEM, BATTLE, SUPPORT, MUSIC = 1, 2, 3, 4
GOLD, EXP, CRYSTAL = 1, 2, 3

# ---------------------------------------------------------------------------------------------------------------
# Summoning pool: (charaType 1 battle / 2 support, charaId, appearanceType 1 Always / 2 IfYouHave, weight).
# One row per character, so the pool list and the selection ticket show every character once. Characters that a
# player first meets elsewhere (the starting pair, the achievement, shop and exchange characters) are IfYouHave:
# they join the pool once owned, and their duplicates then bring limit breaks. Characters 17-20 are missing on
# purpose: they come only from evolving a support character.

# The login calendar brings ten characters (CALENDAR_CHARAS below), one every two to four days, so a player who
# comes back daily meets someone new through the whole month whatever the length of the sessions; they too are
# IfYouHave rows.
CALENDAR_CHARAS = {3: (BATTLE, 8), 6: (SUPPORT, 13), 8: (BATTLE, 10), 11: (SUPPORT, 15), 14: (BATTLE, 12),
                   16: (SUPPORT, 17), 19: (BATTLE, 13), 23: (SUPPORT, 19), 25: (BATTLE, 15), 28: (SUPPORT, 20)}
IF_YOU_HAVE_BATTLE = {1, 2, 4, 7, 16} | {cid for kind, cid in CALENDAR_CHARAS.values() if kind == BATTLE}
IF_YOU_HAVE_SUPPORT = {1, 2, 7, 12} | {sid for kind, sid in CALENDAR_CHARAS.values() if kind == SUPPORT}
GACHA = []
for cid in range(1, 17):
    GACHA.append((1, cid, 2 if cid in IF_YOU_HAVE_BATTLE else 1, 6 if cid in (14, 15) else 10))
for sid in range(1, 21):
    GACHA.append((2, sid, 2 if sid in IF_YOU_HAVE_SUPPORT else 1, 8))

# ---------------------------------------------------------------------------------------------------------------
# Gold shop: (shopType, productType, productId, quantity, price). Type 1 rows rotate through the shop; the type 2
# rows are the stock of a seasonal stall that the shop does not offer yet.

SHOP = [
    (1, ITEM, 401, 1, 3000),
    (1, ITEM, 402, 3, 2500),
    (1, ITEM, 11, 10, 15000),
    (1, ITEM, 12, 10, 15000),
    (1, ITEM, 13, 10, 15000),
    (1, ITEM, 14, 10, 15000),
    (1, ITEM, 15, 10, 15000),
    (1, ITEM, 16, 10, 15000),
    (1, ITEM, 31, 5, 12000),
    (1, ITEM, 32, 5, 12000),
    (1, ITEM, 33, 5, 12000),
    (1, ITEM, 34, 5, 15000),
    (1, ITEM, 35, 5, 15000),
    (1, ITEM, 36, 1, 40000),
    (1, ITEM, 21, 3, 6000),
    (1, ITEM, 22, 3, 9000),
    (1, ITEM, 23, 10, 5000),
    (1, ITEM, 24, 10, 5000),
    (1, ITEM, 101, 30, 10000),
    (1, ITEM, 102, 30, 10000),
    (1, ITEM, 41, 10, 150000),
    (1, ITEM, 301, 1, 1500000),
    (1, ITEM, 302, 1, 2500000),
    (1, SUPPORT, 2, 1, 60000),
    (1, BATTLE, 7, 1, 600000),
    (2, ITEM, 507, 10, 20000),
    (2, ITEM, 509, 5, 25000),
    (2, SUPPORT, 12, 1, 80000),
]

# ---------------------------------------------------------------------------------------------------------------
# Exchange: (requiredItemId, requiredQuantity, productType, productId, quantity).

EXCHANGE = [
    (201, 10, ITEM, 301, 1),
    (201, 5, ITEM, 41, 20),
    (201, 3, ITEM, 36, 1),
    (512, 15, BATTLE, 16, 1),
    (511, 5, ITEM, 302, 1),
    (514, 3, ITEM, 301, 1),
    (512, 10, ITEM, 41, 30),
    (508, 20, ITEM, 11, 5),
    (505, 30, ITEM, 12, 5),
    (510, 20, ITEM, 13, 5),
    (506, 30, ITEM, 14, 5),
    (509, 20, ITEM, 15, 5),
    (507, 30, ITEM, 16, 5),
    (513, 5, SUPPORT, 7, 1),
    (503, 50, ITEM, 401, 3),
    (515, 2, ITEM, 302, 1),  # the golden gear's only use; new rows go last, so the ids stay
]

# ---------------------------------------------------------------------------------------------------------------
# Login calendar, one row per day of a 30-day cycle: (bonusType, bonusId, quantity).

LOGIN_BONUS = [
    (ITEM, GOLD, 5000), (ITEM, CRYSTAL, 40), (ITEM, 402, 3), (ITEM, 23, 10), (ITEM, CRYSTAL, 40),
    (ITEM, GOLD, 10000), (ITEM, 301, 1), (ITEM, 401, 2), (ITEM, CRYSTAL, 60), (ITEM, 21, 3),
    (ITEM, GOLD, 20000), (ITEM, 31, 5), (ITEM, CRYSTAL, 60), (SUPPORT, 1, 1), (ITEM, 24, 10),
    (ITEM, GOLD, 30000), (ITEM, 402, 5), (ITEM, CRYSTAL, 80), (ITEM, 22, 3), (ITEM, 36, 1),
    (ITEM, 41, 30), (ITEM, CRYSTAL, 80), (ITEM, GOLD, 50000), (ITEM, 401, 3), (ITEM, 35, 5),
    (ITEM, CRYSTAL, 100), (ITEM, 34, 5), (ITEM, 301, 1), (ITEM, GOLD, 80000), (ITEM, 302, 1),
]
# The calendar's characters take the place of that day's gift (never a crystal, feather or 羽化の雫 day).
for day, (kind, chara) in CALENDAR_CHARAS.items():
    assert LOGIN_BONUS[day - 1][1] not in (CRYSTAL, 302, 41), day
    LOGIN_BONUS[day - 1] = (kind, chara, 1)

# ---------------------------------------------------------------------------------------------------------------
# Achievements. Chains are built by `chain`: each step names the one before it as its prerequisite, so the list
# shows one step at a time. (AchievementConditionType values)
(DEFEAT_ENEMY, BATTLE_LV, SUPPORT_LV, BATTLE_COUNT, SUPPORT_COUNT, TAKE_GACHA, GO_EXPEDITION, PURCHASE, SET_SUPPORT,
 RELEASE_SEAL, BELONGING_UP, AWAKENING, SKILL_LV, SPELL_LV, BACKUP, BEAT_SUPPRESSION, PLAY_MINUTES) = range(1, 18)

ACHIEVEMENTS = []  # dicts with every field but id/triggerId/orderNo, which generate.py assigns


def chain(group, condition, steps, sub=0):
    """steps: [(conditionValue, name, description, rewardType, rewardId, rewardQuantity)]."""
    first = True
    for value, name, desc, rtype, rid, qty in steps:
        ACHIEVEMENTS.append(dict(group=group, chained=not first, name=name, description=desc, conditionId=condition,
                                 conditionValue=value, subConditionValue=sub, rewardType=rtype, rewardId=rid,
                                 rewardQuantity=qty))
        first = False


chain("enemy", DEFEAT_ENEMY, [
    (10, "はじめてのボス", "敵レベル10のボスを追い返す", ITEM, CRYSTAL, 50),
    (20, "敵レベル{0}突破", "敵レベル{0}の敵を倒す", ITEM, GOLD, 3000),
    (30, "敵レベル{0}突破", "敵レベル{0}の敵を倒す", ITEM, 402, 3),
    (50, "敵レベル{0}突破", "敵レベル{0}の敵を倒す", ITEM, CRYSTAL, 60),
    (100, "霧の向こうへ", "敵レベル{0}の敵を倒す", BATTLE, 4, 1),
    (200, "敵レベル{0}突破", "敵レベル{0}の敵を倒す", ITEM, 401, 2),
    (300, "敵レベル{0}突破", "敵レベル{0}の敵を倒す", ITEM, CRYSTAL, 80),
    (500, "港町の守り手", "敵レベル{0}の敵を倒す", SUPPORT, 12, 1),
    (750, "敵レベル{0}突破", "敵レベル{0}の敵を倒す", ITEM, 36, 2),
    (1000, "月かげの招待状", "敵レベル{0}の敵を倒す", MUSIC, 9, 1),
    (1500, "敵レベル{0}突破", "敵レベル{0}の敵を倒す", ITEM, CRYSTAL, 100),
    (2000, "敵レベル{0}突破", "敵レベル{0}の敵を倒す", ITEM, 301, 1),
    (3000, "敵レベル{0}突破", "敵レベル{0}の敵を倒す", ITEM, 41, 50),
    (5000, "しろもや湖の英雄", "敵レベル{0}の敵を倒す", ITEM, 302, 1),
    (7500, "敵レベル{0}突破", "敵レベル{0}の敵を倒す", ITEM, CRYSTAL, 200),
    (10000, "ヴェルモラの伝説", "敵レベル{0}の敵を倒す", ITEM, 301, 2),
    (15000, "敵レベル{0}突破", "敵レベル{0}の敵を倒す", ITEM, 302, 1),
    (20000, "霧の果てを見た者", "敵レベル{0}の敵を倒す", ITEM, CRYSTAL, 500),
])

chain("battle_lv", BATTLE_LV, [
    (10, "はじめての成長", "いずれかのバトルキャラをレベル{0}にする", ITEM, GOLD, 2000),
    (20, "バトルキャラLv{0}", "いずれかのバトルキャラをレベル{0}にする", ITEM, 21, 3),
    (30, "バトルキャラLv{0}", "いずれかのバトルキャラをレベル{0}にする", ITEM, 23, 10),
    (50, "一人前の腕前", "いずれかのバトルキャラをレベル{0}にする", ITEM, CRYSTAL, 100),
    (70, "バトルキャラLv{0}", "いずれかのバトルキャラをレベル{0}にする", ITEM, 22, 3),
    (100, "一流の腕前", "いずれかのバトルキャラをレベル{0}にする", ITEM, 301, 1),
    (120, "バトルキャラLv{0}", "いずれかのバトルキャラをレベル{0}にする", ITEM, 36, 3),
    (150, "きわめし者", "いずれかのバトルキャラをレベル{0}にする（転生していれば達成）", ITEM, 302, 1),
])

# One level goal per summonable battle character (the evolved four have theirs through the support chain).
CHARA_LV_GOALS = {
    1: ("ひよりの灯り", ITEM, 101, 20), 2: ("ミルテのお茶会", ITEM, 102, 20), 3: ("ノクティアの夜食", ITEM, 103, 20),
    4: ("ツグミの道案内", ITEM, 104, 20), 5: ("ペルラの配達", ITEM, 105, 20), 6: ("そよ風の便り", ITEM, 106, 20),
    7: ("あかねの研ぎ場", ITEM, 107, 20), 8: ("エルダの蔵書", ITEM, 108, 20), 9: ("ちとせの勇気", ITEM, 109, 20),
    10: ("ましろの雪あそび", ITEM, 110, 20), 11: ("ヴィオレッタの庭", ITEM, 111, 20), 12: ("かがりの鍛冶場", ITEM, 112, 20),
    13: ("ピコのおもちゃ箱", ITEM, 113, 20), 14: ("まねきの鏡", ITEM, 114, 20), 15: ("おみくの大吉", ITEM, 115, 20),
    16: ("イルゼの工房", ITEM, 116, 20),
}
for cid, (name, rtype, rid, qty) in CHARA_LV_GOALS.items():
    chain("chara_%d" % cid, BATTLE_LV, [(30, name, "このキャラをレベル{0}にする", rtype, rid, qty)], sub=cid)

chain("support_lv", SUPPORT_LV, [
    (10, "お供の成長", "いずれかのお供キャラをレベル{0}にする", ITEM, GOLD, 3000),
    (30, "お供キャラLv{0}", "いずれかのお供キャラをレベル{0}にする", ITEM, 24, 10),
    (50, "頼れるお供", "いずれかのお供キャラをレベル{0}にする", ITEM, CRYSTAL, 100),
    (100, "お供キャラLv{0}", "いずれかのお供キャラをレベル{0}にする", ITEM, 41, 30),
    (150, "最高のお供", "いずれかのお供キャラをレベル{0}にする", ITEM, 301, 1),
])
chain("support_tomorin", SUPPORT_LV, [(30, "ほのりの灯", "ほのりをレベル{0}にする", ITEM, 31, 5)], sub=1)

chain("battle_count", BATTLE_COUNT, [
    (5, "にぎやかな仲間たち", "バトルキャラを{0}人集める", ITEM, CRYSTAL, 60),
    (10, "大所帯", "バトルキャラを{0}人集める", ITEM, CRYSTAL, 100),
])
chain("support_count", SUPPORT_COUNT, [(5, "お供がいっぱい", "お供キャラを{0}人集める", ITEM, CRYSTAL, 60)])

ONCE_CHAINS = [
    ("gacha", TAKE_GACHA, "召喚", [("はじめての召喚", "召喚を1回行う", SUPPORT, 1, 1),
                                   ("召喚{0}回目", "召喚をもう一度行う", ITEM, CRYSTAL, 20),
                                   ("召喚{0}回目", "召喚をさらにもう一度行う", ITEM, CRYSTAL, 40)]),
    ("expedition", GO_EXPEDITION, "探索", [("はじめての探索", "キャラを探索に出す", ITEM, 501, 20),
                                        ("探索{0}回目", "もう一度キャラを探索に出す", ITEM, 23, 10),
                                        ("探索{0}回目", "さらにもう一度キャラを探索に出す", SUPPORT, 7, 1)]),
    ("purchase", PURCHASE, "買い物", [("はじめてのお買い物", "ショップで買い物をする", ITEM, GOLD, 3000),
                                    ("お買い物{0}回目", "もう一度ショップで買い物をする", ITEM, 402, 2),
                                    ("お買い物{0}回目", "さらにもう一度ショップで買い物をする", ITEM, 401, 1)]),
    ("set_support", SET_SUPPORT, "お供", [("はじめてのお供", "お供キャラを設定する", ITEM, 21, 2),
                                       ("お供設定{0}回目", "もう一度お供キャラを設定する", ITEM, 22, 2),
                                       ("お供設定{0}回目", "さらにもう一度お供キャラを設定する", ITEM, CRYSTAL, 40)]),
    ("seal", RELEASE_SEAL, "封印解除", [("はじめての封印解除", "封印解除を行う", ITEM, 11, 5),
                                      ("封印解除{0}回目", "もう一度封印解除を行う", ITEM, 15, 5),
                                      ("封印解除{0}回目", "さらにもう一度封印解除を行う", ITEM, CRYSTAL, 60)]),
    ("belongings", BELONGING_UP, "所持品強化", [("はじめての所持品強化", "所持品強化を行う", ITEM, 101, 10),
                                            ("所持品強化{0}回目", "もう一度所持品強化を行う", ITEM, 102, 10),
                                            ("所持品強化{0}回目", "さらにもう一度所持品強化を行う", ITEM, CRYSTAL, 40)]),
    ("awakening", AWAKENING, "覚醒", [("はじめての覚醒", "お供キャラを覚醒させる", ITEM, 41, 20),
                                    ("覚醒{0}回目", "もう一度お供キャラを覚醒させる", ITEM, 41, 30),
                                    ("覚醒{0}回目", "さらにもう一度お供キャラを覚醒させる", ITEM, CRYSTAL, 100)]),
]
for group, condition, _label, steps in ONCE_CHAINS:
    chain(group, condition, [(i + 1, n, d, t, r, q) for i, (n, d, t, r, q) in enumerate(steps)])

chain("skill", SKILL_LV, [
    (5, "ショット上手", "いずれかのキャラのショットをLv{0}にする", ITEM, 402, 3),
    (10, "ショットLv{0}", "いずれかのキャラのショットをLv{0}にする", ITEM, 401, 1),
    (20, "ショットLv{0}", "いずれかのキャラのショットをLv{0}にする", ITEM, CRYSTAL, 60),
    (30, "ショットLv{0}", "いずれかのキャラのショットをLv{0}にする", ITEM, 35, 5),
    (50, "ショットの達人", "いずれかのキャラのショットをLv{0}にする", ITEM, CRYSTAL, 150),
    (99, "ショットをきわめし者", "いずれかのキャラのショットをLv{0}にする", ITEM, 301, 1),
])
chain("spell", SPELL_LV, [
    (5, "スペルカード上手", "いずれかのキャラのスペルカードをLv{0}にする", ITEM, 402, 3),
    (10, "スペルカードLv{0}", "いずれかのキャラのスペルカードをLv{0}にする", ITEM, 401, 1),
    (20, "スペルカードLv{0}", "いずれかのキャラのスペルカードをLv{0}にする", ITEM, CRYSTAL, 60),
    (30, "スペルカードLv{0}", "いずれかのキャラのスペルカードをLv{0}にする", ITEM, 35, 5),
    (50, "スペルカードの達人", "いずれかのキャラのスペルカードをLv{0}にする", ITEM, CRYSTAL, 150),
    (99, "スペルカードをきわめし者", "いずれかのキャラのスペルカードをLv{0}にする", ITEM, 301, 1),
])
for cid, short in ((1, "ひより"), (2, "ミルテ"), (3, "ノクティア")):
    chain("skill_%d" % cid, SKILL_LV, [(10, "%sのショット" % short, "%sのショットをLv{0}にする" % short, ITEM, 401, 1)],
          sub=cid)
    chain("spell_%d" % cid, SPELL_LV,
          [(10, "%sのスペルカード" % short, "%sのスペルカードをLv{0}にする" % short, ITEM, 401, 1)], sub=cid)

chain("backup", BACKUP, [
    (1, "そなえあれば", "データのバックアップをとる", ITEM, CRYSTAL, 100),
    (3, "バックアップ{0}回", "データのバックアップを{0}回とる", ITEM, CRYSTAL, 60),
    (10, "用心深い人", "データのバックアップを{0}回とる", ITEM, 301, 1),
])

SUPPRESSION_GOALS = {
    1: ("大樹の目覚まし", "百年ねぼすけ大樹"), 2: ("花火竜しずめ", "大あばれ花火竜"), 3: ("湖のぬし釣り", "しろもや湖のぬし"),
    4: ("鐘楼のお掃除", "時計塔の大天使"), 5: ("書庫の灯り", "古書庫の大影"), 6: ("灯籠行列の見送り", "さまよう灯籠行列"),
    7: ("鉱山の番竜", "霜ふり鉱山の番竜"), 8: ("怪盗つかまえた", "雲上市場の怪盗影"),
}
for bid, (name, boss) in SUPPRESSION_GOALS.items():
    chain("suppression_%d" % bid, BEAT_SUPPRESSION, [
        (1, name, "%sを討伐する" % boss, ITEM, CRYSTAL, 60 + 20 * bid),
        (5, name + "・{0}回", "%sを{0}回討伐する" % boss, ITEM, 36, bid),
    ], sub=bid)
chain("suppression_any", BEAT_SUPPRESSION, [
    (1, "はじめての討伐", "いずれかの討伐戦に勝つ", MUSIC, 8, 1),
    (10, "討伐の名人", "同じボスを{0}回討伐する", ITEM, 302, 1),
])

chain("minutes", PLAY_MINUTES, [
    (30, "ひと休み", "合計{0}分あそぶ", ITEM, CRYSTAL, 20),
    (60, "プレイ時間{0}分", "合計{0}分あそぶ", ITEM, GOLD, 5000),
    (180, "プレイ時間{0}分", "合計{0}分あそぶ", ITEM, CRYSTAL, 40),
    (600, "常連さん", "合計{0}分あそぶ", ITEM, 401, 3),
    (1200, "プレイ時間{0}分", "合計{0}分あそぶ", ITEM, CRYSTAL, 80),
    (3000, "書庫の鍵", "合計{0}分あそぶ", MUSIC, 10, 1),
    (6000, "プレイ時間{0}分", "合計{0}分あそぶ", ITEM, 301, 1),
    (12000, "町の顔なじみ", "合計{0}分あそぶ", ITEM, 302, 1),
    (24000, "ヴェルモラの住人", "合計{0}分あそぶ", ITEM, CRYSTAL, 300),
])

# ---------------------------------------------------------------------------------------------------------------
# The tutorial script. It waits for the battle's events in the order the battle sends them: FirstBattle when the
# battle screen is up, SecondBattle after the first enemy, the level-up on the character list, SixthBattle and
# SeventhBattle (the shot is unlocked), the shot, TenthBattle (the first boss, the spell card is unlocked), the spell
# card, and BossBeated; then it shows how to claim the first achievement's reward. The button names are those of the
# battle screen, the character list and the header (tools/content/README.md).

TUTORIAL = [
    ("tapAreaColor", "Gray", ""),
    ("message", "ようこそ、ヴェルモラの町へ！\nわたしは案内役のランタンの精、ほのりだよ。", ""),
    ("message", "この町には、夕方になると霧の中からいたずら好きの魔物がやって来るの。\nふたりの仲間といっしょに追い返してね！", ""),
    ("moveScene", "Battle", "Next"),
    ("event", "FirstBattle", ""),
    ("message", "バトルは自動で進むよ。\n仲間が勝手に攻撃してくれるから、まずは見守ってみよう。", ""),
    ("hide", "", ""),
    ("event", "SecondBattle", ""),
    ("message", "一匹目を追い返したね！\n倒した魔物からは経験値とゴールドが手に入るよ。", ""),
    ("message", "たまった経験値でキャラを強くしよう。\n下の「キャラ」ボタンを押してみて。", ""),
    ("waitForClick", "CharaListButton", "Next"),
    ("message", "キャラの横にあるレベルアップボタンを押すと、経験値を使ってレベルが上がるよ。\nさっそく押してみよう！", ""),
    ("hide", "DontStartBattle", ""),
    ("event", "LvUpDone", ""),
    ("message", "レベルが上がったね！\nボタンを押しっぱなしにすると、続けてレベルアップできるよ。", ""),
    ("message", "それじゃあ、バトルに戻ろう。\n閉じるボタンを押してね。", ""),
    ("waitForClick", "CharaListCloseButton", "Next"),
    ("hide", "", ""),
    ("event", "SixthBattle", ""),
    ("message", "魔物がだんだん手ごわくなってきたね。\nもうすぐ、とっておきの技「ショット」が使えるようになるよ。", ""),
    ("hide", "", ""),
    ("event", "SeventhBattle", ""),
    ("message", "ショットの準備ができたよ！\n光っているショットボタンを押してみよう。", ""),
    ("waitForClick", "Chara1SkillButton", "Next"),
    ("hide", "", ""),
    ("event", "ShotDone", ""),
    ("message", "おみごと！\nショットは一度使うと、ゲージがたまるまで待たないと使えないよ。", ""),
    ("hide", "", ""),
    ("event", "TenthBattle", ""),
    ("message", "大きな魔物、ボスのお出ましだよ！\n切り札の「スペルカード」で勝負しよう。スペルカードボタンを押してね。", ""),
    ("waitForClick", "Chara1SpecialSkillButton", "Next"),
    ("hide", "", ""),
    ("event", "SpellCardDone", ""),
    ("message", "すごい迫力！\nこのままボスを追い返しちゃおう！", ""),
    ("hide", "", ""),
    ("event", "BossBeated", ""),
    ("message", "ボスを追い返したよ！\nボスを倒すと、召喚に使う幻想結晶ももらえるんだ。", ""),
    ("message", "それに、はじめてのボス退治で実績を達成したみたい。\n上の★ボタンから実績の一覧をひらいてみよう。", ""),
    ("waitForClick", "AchievementButton", "Next"),
    ("message", "達成した実績をタップすると、ごほうびがもらえるよ。\nさっそく受け取ってみよう！", ""),
    ("hide", "DontStartBattle", ""),
    ("event", "AchievementObtained", ""),
    ("message", "幻想結晶をもらえたね！\n結晶がたまったら、召喚で新しい仲間を呼んでみよう。", ""),
    ("message", "これで基本はばっちり！\nキャラを育てて、霧の向こうのどこまで行けるか試してみてね。", ""),
    ("hide", "", ""),
]

"""The hand-written side of Velmora's content: who lives in the world, what they are called, what they say.

Velmora is a small harbour town on a lake of fog, with a hill of lanterns, a clock tower that has been asleep for a
hundred years and a market above the clouds. Its people -- humans, yokai, vampires, ghosts, magicians and a few
minor gods -- get along well enough, but every evening mischievous creatures drift in from the fog and someone
has to shoo them back. The player's party does that, one creature at a time.

Every name and text here was written for this game. Ids with fixed roles in the game's rules: items 1, 2, 3 (gold,
pooled experience, crystals), 41 (evolution), 201 (limit-break bonus), 301 (selection ticket), 302 (revive),
401 and 402 (skill potions); battle characters 1 and 2 (the starting pair), 3 (the first summon), 14 (copies its
partner's skills), 15 (its luck works five times over).
"""

# Species (SpeciesType) and the enemy codes, spelled out so that the tables below read naturally.
HUMAN, MONSTER, VAMPIRE, GHOST, MAGICIAN, GOD = 1, 2, 3, 4, 5, 6
ANIMAL, PLANT, SPIRIT, DRAGON, ANGEL, SHADOW = 1, 2, 3, 4, 5, 6
E_NONE, E_FIRE, E_WATER, E_LIGHT, E_DARK = 0, 1, 2, 3, 4
# AttackEffectType
NOEFF, EXORCISM, LIGHT, SLASH, EARTH, WATER, FIRE, DARK, SPIRITFX, BOUNDARY, WIND, MOONLIGHT, UNKNOWN = range(13)

VOICE_CREDIT = "Velmora ボイスラボ"
ART_CREDIT = "Velmora アートチーム"

# ---------------------------------------------------------------------------------------------------------------
# Items. (id, name, resourceName, description, rarity, isCommon, isBattleItem)

ITEMS = [
    (1, "ゴールド", "ItemGold", "町のどこでも使えるお金。ショップでの買い物に使う。", 1, False, False),
    (2, "経験値", "ItemExp", "戦いの中でたまる経験。キャラのレベルアップに使う。", 1, False, False),
    (3, "幻想結晶", "ItemCrystal", "しろもや湖の底で育つ結晶。召喚に使う。", 3, False, False),
    (11, "銀の封じ鍵", "ItemKeyHuman", "人間のキャラの封印をひとつ解く鍵。", 3, True, False),
    (12, "朱の封じ鍵", "ItemKeyMonster", "妖怪のキャラの封印をひとつ解く鍵。", 3, True, False),
    (13, "紅月の封じ鍵", "ItemKeyVampire", "吸血鬼のキャラの封印をひとつ解く鍵。", 3, True, False),
    (14, "霞の封じ鍵", "ItemKeyGhost", "幽霊のキャラの封印をひとつ解く鍵。", 3, True, False),
    (15, "星の封じ鍵", "ItemKeyMagician", "魔法使いのキャラの封印をひとつ解く鍵。", 3, True, False),
    (16, "金の封じ鍵", "ItemKeyGod", "神さまのキャラの封印をひとつ解く鍵。", 3, True, False),
    (21, "お供の呼び鈴", "ItemBell", "鳴らすとお供が駆けつけてくれる小さな鈴。お供枠をひらくのに使う。", 2, True, False),
    (22, "絆のリボン", "ItemRibbon", "ふたりを結ぶ色あせないリボン。二つめのお供枠をひらくのに使う。", 3, True, False),
    (23, "陽だまりの糸", "ItemSunThread", "日なたで紡いだあたたかい糸。お供枠をひらくのに使う。", 2, True, False),
    (24, "月影の糸", "ItemMoonThread", "月明かりで紡いだ冷たい糸。二つめのお供枠をひらくのに使う。", 2, True, False),
    (31, "守り石のかけら・紅", "ItemShardRed", "持ち主の力を守る赤いかけら。守護石の強化に使う。", 2, True, False),
    (32, "守り石のかけら・蒼", "ItemShardBlue", "持ち主の足を守る青いかけら。守護石の強化に使う。", 2, True, False),
    (33, "守り石のかけら・翠", "ItemShardGreen", "持ち主の運を守る緑のかけら。守護石の強化に使う。", 2, True, False),
    (34, "守り石のかけら・琥珀", "ItemShardAmber", "相性を見抜く琥珀色のかけら。守護石の強化に使う。", 3, True, False),
    (35, "守り石のかけら・紫", "ItemShardViolet", "技を研ぎすます紫のかけら。守護石の強化に使う。", 3, True, False),
    (36, "守り石の原石", "ItemShardRough", "かけらが生まれる大きな原石。守護石の高いレベルに必要。", 4, True, False),
    (41, "羽化の雫", "ItemEvolution", "お供キャラを一人前に羽化させる不思議な雫。進化に使う。", 4, True, False),
    (101, "ひよりの古ランタン", "ItemBelongHiyori", "ひよりが祖母から受け継いだランタン。所持品強化に使う。", 2, True, False),
    (102, "ミルテの茶葉缶", "ItemBelongMirte", "ミルテ特製ブレンドの茶葉。所持品強化に使う。", 2, True, False),
    (103, "ノクティアの麺棒", "ItemBelongNoctia", "夜のパン屋で使い込まれた麺棒。所持品強化に使う。", 2, True, False),
    (104, "道しるべの木札", "ItemBelongTsugumi", "ツグミが山道に立てる木札。所持品強化に使う。", 2, True, False),
    (105, "ボトルレター", "ItemBelongPerla", "ペルラが届け損ねた瓶の手紙。所持品強化に使う。", 2, True, False),
    (106, "ガラスの風鈴", "ItemBelongSoyori", "そよりの住まいでもある小さな風鈴。所持品強化に使う。", 2, True, False),
    (107, "砥ぎ石", "ItemBelongAkane", "あかねの商売道具。所持品強化に使う。", 2, True, False),
    (108, "銀のしおり", "ItemBelongElda", "エルダが本にはさむ銀細工のしおり。所持品強化に使う。", 2, True, False),
    (109, "おまもり袋", "ItemBelongChitose", "ちとせが自分のために縫ったお守り。所持品強化に使う。", 2, True, False),
    (110, "雪うさぎの髪飾り", "ItemBelongMashiro", "ましろのお気に入りの髪飾り。所持品強化に使う。", 2, True, False),
    (111, "薔薇の剪定ばさみ", "ItemBelongVioletta", "ヴィオレッタがよく振り回しているはさみ。所持品強化に使う。", 2, True, False),
    (112, "ふいごの羽根", "ItemBelongKagari", "かがりの鍛冶場のふいごの羽根。所持品強化に使う。", 2, True, False),
    (113, "ぜんまい人形", "ItemBelongPico", "ピコが取りついているおもちゃ。所持品強化に使う。", 2, True, False),
    (114, "手鏡", "ItemBelongManeki", "まねきの本体とうわさされる手鏡。所持品強化に使う。", 2, True, False),
    (115, "大吉のおみくじ", "ItemBelongOmiku", "おみくが配る、なぜか大吉しかないおみくじ。所持品強化に使う。", 2, True, False),
    (116, "琥珀のフラスコ", "ItemBelongIlse", "イルゼの錬金術に欠かせないフラスコ。所持品強化に使う。", 2, True, False),
    (117, "星図の巻物", "ItemBelongMira", "ミラが夜ごと書き足す星図。所持品強化に使う。", 2, True, False),
    (118, "ちいさな鈴", "ItemBelongChiriri", "ちりりの鳴らす澄んだ鈴。所持品強化に使う。", 2, True, False),
    (119, "影絵の切り紙", "ItemBelongYurari", "ゆらりが切り抜いた影絵。所持品強化に使う。", 2, True, False),
    (120, "雲雀の羽飾り", "ItemBelongSaezuri", "さえずりが空から拾ってきた羽飾り。所持品強化に使う。", 2, True, False),
    (201, "きらめきの余り星", "ItemSpareStar", "これ以上限界突破できないキャラが来たときに残る星。交換所で使える。", 4, True, False),
    (301, "選択召喚チケット", "ItemSelectTicket", "好きなキャラを一人えらんで召喚できるチケット。", 5, True, False),
    (302, "転生の羽根", "ItemReviveFeather", "生まれ変わる力を秘めた虹色の羽根。転生に使う。", 5, True, False),
    (401, "星屑ドロップ", "ItemSkillPotion", "なめるとすぐに元気になる飴。バトル中に使うとスキルがすべて使えるようになる。", 3, True, True),
    (402, "ひとくち星屑ドロップ", "ItemSkillPotionSmall", "小粒の星屑ドロップ。バトル中に使うとスキルの待ち時間が10秒縮む。", 2, True, True),
    (501, "どんぐり", "ItemAcorn", "森でいくらでも拾える。子どもたちの宝物。", 1, True, False),
    (502, "まるい小石", "ItemPebble", "川で洗われてつるつるになった石。", 1, True, False),
    (503, "小鳥の羽根", "ItemFeather", "ふわふわの羽根。集めると枕が作れるらしい。", 1, True, False),
    (504, "香り草の束", "ItemHerb", "お茶にもお守りにもなる草。", 2, True, False),
    (505, "古いボタン", "ItemButton", "誰かのコートから落ちた真鍮のボタン。", 2, True, False),
    (506, "さくら貝", "ItemPinkShell", "浜辺で見つかる薄紅色の貝。", 2, True, False),
    (507, "雲わたあめ", "ItemCloudCandy", "雲上の市場で売られている、溶けない綿あめ。", 2, True, False),
    (508, "銀のさじ", "ItemSilverSpoon", "時計塔の食堂で使われていた古いさじ。", 3, True, False),
    (509, "みつろうそく", "ItemBeeswax", "甘い香りのするろうそく。夜道のおともに。", 3, True, False),
    (510, "星のかたちの砂", "ItemStarSand", "浜辺でまれに見つかる星形の砂粒。", 3, True, False),
    (511, "虹色の貝殻", "ItemRainbowShell", "光の角度で色が変わる貝殻。交換所で人気。", 4, True, False),
    (512, "ねむり琥珀", "ItemSleepAmber", "小さな虫が夢を見たまま閉じこめられた琥珀。", 4, True, False),
    (513, "霜ふり水晶", "ItemFrostCrystal", "鉱山の奥で育つ、冷たい光を帯びた水晶。", 4, True, False),
    (514, "流れ星のかけら", "ItemShootingStar", "夜空から落ちてきた星のかけら。とても珍しい。", 5, True, False),
    (515, "金の歯車", "ItemGoldenGear", "眠れる時計塔の心臓部にあったという歯車。交換所で転生の羽根と取りかえられる。", 5, True, False),
]

KEY_BY_SPECIES = {HUMAN: 11, MONSTER: 12, VAMPIRE: 13, GHOST: 14, MAGICIAN: 15, GOD: 16}

# ---------------------------------------------------------------------------------------------------------------
# Battle characters. Stats are grouped by role; every character lists its own three attacks.
#
# (id, name, shortName, resourceName, species,
#  (initAttack, attackUpRate, initSpeed, speedUpRate, initDex, dexUpRate, initLuck, luckUpRate),
#  (effect1, adv1, dis1),
#  (shotName, shotInit, shotUp, shotEffect, shotAdv, shotDis, shotTime),
#  (spellName, spellInit, spellUp, spellEffect, spellAdv, spellDis, spellTime),
#  belongingsEffectUpRate, expeditionAdvIds, protectionType)

BATTLE_CHARAS = [
    (1, "灯守 ひより", "ひより", "Hiyori", HUMAN,
     (24, 1.00, 14, 0.20, 10, 0.40, 10, 0.20),
     (FIRE, 150, 70),
     ("ころころ灯火玉", 1.5, 0.03, FIRE, 150, 70, 30),
     ("ひだまり大灯台", 3.0, 0.05, LIGHT, 160, 70, 60),
     0.5, [1, 5], 1),
    (2, "ミルテ・ロウズベリー", "ミルテ", "Mirte", MAGICIAN,
     (20, 0.90, 16, 0.22, 12, 0.45, 12, 0.20),
     (WATER, 150, 70),
     ("ティーポット・スプラッシュ", 1.6, 0.03, WATER, 150, 70, 28),
     ("午後三時のつむじ風茶会", 2.9, 0.05, WIND, 160, 70, 62),
     0.5, [2, 8], 5),
    (3, "夜咲 ノクティア", "ノクティア", "Noctia", VAMPIRE,
     (28, 1.05, 12, 0.20, 10, 0.40, 8, 0.15),
     (DARK, 150, 70),
     ("夜ふかしコウモリ便", 1.6, 0.03, DARK, 150, 70, 30),
     ("満月ベーカリーの焼きたて月", 3.2, 0.05, MOONLIGHT, 165, 70, 64),
     0.5, [4, 6], 1),
    (4, "石蕗 ツグミ", "ツグミ", "Tsugumi", MONSTER,
     (26, 1.00, 10, 0.18, 14, 0.45, 10, 0.20),
     (EARTH, 155, 70),
     ("迷子札ストンプ", 1.5, 0.03, EARTH, 155, 70, 26),
     ("千本道しるべ", 3.1, 0.05, EARTH, 165, 70, 60),
     0.5, [3, 6], 4),
    (5, "ペルラ・シーグラス", "ペルラ", "Perla", GHOST,
     (22, 1.00, 16, 0.24, 12, 0.40, 12, 0.20),
     (WATER, 150, 70),
     ("ボトルレター速達便", 1.6, 0.03, WATER, 150, 70, 28),
     ("波間にゆれる幽霊船", 3.0, 0.05, SPIRITFX, 160, 70, 60),
     0.5, [2, 7], 2),
    (6, "風鈴 そより", "そより", "Soyori", GOD,
     (22, 0.95, 20, 0.26, 12, 0.40, 12, 0.20),
     (WIND, 150, 70),
     ("ちりんと一陣", 1.4, 0.03, WIND, 150, 70, 24),
     ("夕凪を呼ぶ千の鈴", 3.0, 0.05, WIND, 165, 70, 58),
     0.5, [7, 3], 2),
    (7, "刃研 あかね", "あかね", "Akane", HUMAN,
     (30, 1.10, 14, 0.20, 10, 0.35, 8, 0.15),
     (SLASH, 155, 65),
     ("研ぎたて一文字", 1.7, 0.03, SLASH, 155, 65, 30),
     ("百本研ぎ・桜吹雪", 3.3, 0.05, SLASH, 165, 65, 64),
     0.5, [6, 3], 1),
    (8, "エルダ・グリムワルツ", "エルダ", "Elda", MAGICIAN,
     (22, 1.00, 12, 0.20, 16, 0.50, 10, 0.20),
     (BOUNDARY, 140, 80),
     ("しおりの栞結界", 1.6, 0.03, BOUNDARY, 140, 80, 30),
     ("閉館時間の大書架", 3.2, 0.06, BOUNDARY, 150, 80, 62),
     0.5, [8, 4], 5),
    (9, "祓川 ちとせ", "ちとせ", "Chitose", HUMAN,
     (24, 1.00, 14, 0.20, 12, 0.40, 14, 0.25),
     (EXORCISM, 170, 80),
     ("こわくないお札", 1.5, 0.03, EXORCISM, 170, 80, 28),
     ("おばけ退散・大掃除", 3.0, 0.05, LIGHT, 160, 70, 60),
     0.5, [5, 8], 3),
    (10, "冬毛 ましろ", "ましろ", "Mashiro", MONSTER,
     (25, 1.00, 14, 0.20, 12, 0.40, 10, 0.20),
     (WATER, 150, 70),
     ("ふわ雪つぶて", 1.5, 0.03, WATER, 150, 70, 28),
     ("雪うさぎ大行進", 3.1, 0.05, WATER, 160, 70, 62),
     0.5, [6, 1], 4),
    (11, "ヴィオレッタ・ナハトローゼ", "ヴィオレッタ", "Violetta", VAMPIRE,
     (30, 1.10, 12, 0.18, 10, 0.35, 8, 0.15),
     (DARK, 150, 70),
     ("とげとげ薔薇のアーチ", 1.6, 0.03, SLASH, 150, 70, 30),
     ("真夜中の庭園手入れ", 3.4, 0.06, DARK, 165, 70, 66),
     0.5, [4, 1], 1),
    (12, "雷堂 かがり", "かがり", "Kagari", GOD,
     (28, 1.10, 12, 0.18, 12, 0.40, 10, 0.20),
     (FIRE, 155, 70),
     ("火花ひとうち", 1.6, 0.03, FIRE, 155, 70, 30),
     ("鍛冶神の大ふいご", 3.4, 0.06, LIGHT, 160, 70, 66),
     0.5, [3, 6], 1),
    (13, "ピコ・ホロウ", "ピコ", "Pico", GHOST,
     (22, 1.00, 16, 0.22, 12, 0.40, 14, 0.25),
     (UNKNOWN, 140, 80),
     ("ぜんまい仕掛けのびっくり箱", 1.5, 0.03, UNKNOWN, 140, 80, 28),
     ("真夜中のおもちゃ箱パレード", 3.0, 0.05, UNKNOWN, 150, 80, 60),
     0.5, [4, 7], 3),
    (14, "鏡野 まねき", "まねき", "Maneki", MONSTER,
     (26, 1.05, 14, 0.20, 12, 0.40, 10, 0.20),
     (NOEFF, 100, 100),
     ("まねっこ「{0}」", 1.7, 0.03, NOEFF, 150, 70, 30),
     ("そっくり返し「{0}」", 3.2, 0.05, NOEFF, 160, 70, 62),
     0.5, [5, 2], 5),
    (15, "福寿 おみく", "おみく", "Omiku", GOD,
     (24, 1.00, 14, 0.20, 12, 0.40, 30, 0.30),
     (LIGHT, 150, 70),
     ("大吉ころがし", 1.5, 0.03, LIGHT, 150, 70, 28),
     ("七色おみくじ大開運", 3.0, 0.05, LIGHT, 160, 70, 62),
     0.5, [7, 5], 3),
    (16, "イルゼ・ベルンシュタイン", "イルゼ", "Ilse", MAGICIAN,
     (26, 1.05, 12, 0.20, 14, 0.45, 10, 0.20),
     (EARTH, 150, 70),
     ("琥珀しずく弾", 1.6, 0.03, EARTH, 150, 70, 28),
     ("賢者の石かまど", 3.2, 0.06, FIRE, 160, 70, 62),
     0.5, [6, 8], 5),
    # Obtainable only by evolving a support character.
    (17, "星詠み ミラ", "ミラ", "Mira", MAGICIAN,
     (32, 1.20, 16, 0.24, 16, 0.50, 14, 0.25),
     (MOONLIGHT, 160, 75),
     ("流れ星ひろい", 1.8, 0.04, MOONLIGHT, 160, 75, 28),
     ("星図をひらく夜", 3.6, 0.07, LIGHT, 170, 75, 60),
     0.6, [8, 7, 5], 5),
    (18, "鈴蘭 ちりり", "ちりり", "Chiriri", GHOST,
     (32, 1.20, 18, 0.26, 14, 0.45, 14, 0.25),
     (SPIRITFX, 160, 75),
     ("すずらん鈴の音", 1.8, 0.04, SPIRITFX, 160, 75, 28),
     ("しらべ満ちる鈴蘭野", 3.6, 0.07, EXORCISM, 170, 75, 60),
     0.6, [1, 5, 7], 2),
    (19, "影法師 ゆらり", "ゆらり", "Yurari", MONSTER,
     (34, 1.25, 16, 0.24, 14, 0.45, 12, 0.20),
     (DARK, 160, 75),
     ("影ふみ鬼", 1.8, 0.04, DARK, 160, 75, 28),
     ("夜明け前の影絵芝居", 3.7, 0.07, UNKNOWN, 165, 75, 62),
     0.6, [4, 6, 3], 4),
    (20, "晴ノ宮 さえずり", "さえずり", "Saezuri", GOD,
     (32, 1.20, 20, 0.28, 14, 0.45, 14, 0.25),
     (WIND, 160, 75),
     ("雲雀のひと鳴き", 1.8, 0.04, WIND, 160, 75, 26),
     ("晴れ渡る空の宮", 3.6, 0.07, LIGHT, 170, 75, 60),
     0.6, [7, 2, 3], 2),
]

COPY_CHARA_ID = 14
SPECIAL_CRITICAL_CHARA_ID = 15
FIRST_SUMMON_CHARA_ID = 3

# Support-slot opening costs: slot 1 and slot 2, three (item, quantity) pairs each. The bell and ribbon are the
# same for everyone; the thread count grows with the character's strength and the third item is a find from the
# character's favourite expedition place.
FAVOURITE_FIND = {1: 501, 2: 506, 3: 504, 4: 508, 5: 504, 6: 502, 7: 507, 8: 505}


def slot_costs(chara_id, adv_ids):
    tier = 0 if chara_id <= 2 else (2 if chara_id >= 17 else 1)
    find = FAVOURITE_FIND[adv_ids[0]]
    slot1 = [(21, 2 + tier), (23, 10 + 5 * tier), (find, 15 + 5 * tier)]
    slot2 = [(22, 3 + tier), (24, 15 + 5 * tier), (find, 30 + 10 * tier)]
    return slot1, slot2

# ---------------------------------------------------------------------------------------------------------------
# Support characters.
# SupportEffectType
(LIGHT_KILLER, FIRE_KILLER, WATER_KILLER, DARK_KILLER, DRAGON_KILLER, ANIMAL_KILLER, PLANT_KILLER, SPIRIT_KILLER,
 ANGEL_KILLER, DARK_POWER, SLASH_POWER, POWER_UP, SPEED_UP, DEX_UP, EXP_SUCCESS, EXP_ITEM_UP, CHARA_EXP_UP,
 SHOT_COOL, SPELL_COOL, CRIT_UP, EXP_RARE, FIRE_POWER, SHADOW_KILLER, WATER_POWER, EARTH_POWER, WIND_POWER,
 LIGHT_POWER) = range(1, 28)
# SupportEffectTargetType
ONESELF, ALL, ONLY_HUMAN, ONLY_MAGICIAN, ONLY_GHOST, ONLY_MONSTER = range(1, 7)

# Base value and growth per level of every effect type (a support character reaches level 150 at most).
EFFECT_GROWTH = {
    LIGHT_KILLER: (10, 0.30), FIRE_KILLER: (10, 0.30), WATER_KILLER: (10, 0.30), DARK_KILLER: (10, 0.30),
    DRAGON_KILLER: (10, 0.30), ANIMAL_KILLER: (10, 0.30), PLANT_KILLER: (10, 0.30), SPIRIT_KILLER: (10, 0.30),
    ANGEL_KILLER: (10, 0.30), SHADOW_KILLER: (10, 0.30),
    DARK_POWER: (8, 0.25), SLASH_POWER: (8, 0.25), FIRE_POWER: (8, 0.25), WATER_POWER: (8, 0.25),
    EARTH_POWER: (8, 0.25), WIND_POWER: (8, 0.25), LIGHT_POWER: (8, 0.25),
    POWER_UP: (5, 0.20), SPEED_UP: (5, 0.20), DEX_UP: (5, 0.20),
    EXP_SUCCESS: (10, 0.30), EXP_ITEM_UP: (10, 0.40), EXP_RARE: (3, 0.10), CHARA_EXP_UP: (5, 0.10),
    SHOT_COOL: (1, 0.05), SPELL_COOL: (1, 0.05), CRIT_UP: (2, 0.05),
}

# (id, name, shortName, resourceName, species, (effect1, target1), (effect2, target2), awakening quantity,
#  evolveToCharaId)
SUPPORT_CHARAS = [
    (1, "ランタンの精 ほのり", "ほのり", "SupHonori", GOD, (FIRE_POWER, ONESELF), (FIRE_KILLER, ALL), 10, 0),
    (2, "茶柱の子 ちゃぽ", "ちゃぽ", "SupChapo", MONSTER, (CHARA_EXP_UP, ALL), (WATER_POWER, ONESELF), 10, 0),
    (3, "見習い星読み ミラ", "ミラ", "SupMira", MAGICIAN, (POWER_UP, ONLY_MAGICIAN), (EXP_RARE, ONESELF), 20, 17),
    (4, "鈴の音の ちりり", "ちりり", "SupChiriri", GHOST, (SPIRIT_KILLER, ALL), (SPELL_COOL, ONESELF), 20, 18),
    (5, "ちいさな影法師 ゆらり", "ゆらり", "SupYurari", MONSTER, (SHADOW_KILLER, ALL), (DARK_POWER, ONESELF),
     20, 19),
    (6, "雲雀の子神 さえずり", "さえずり", "SupSaezuri", GOD, (WIND_POWER, ALL), (SPEED_UP, ONLY_HUMAN), 20, 20),
    (7, "郵便ふくろう ポスト", "ポスト", "SupPost", MONSTER, (EXP_SUCCESS, ONESELF), (EXP_ITEM_UP, ONESELF), 10, 0),
    (8, "子守り人形 すやり", "すやり", "SupSuyari", GHOST, (DEX_UP, ONLY_GHOST), (SHOT_COOL, ONESELF), 10, 0),
    (9, "かかしの見張り番 サンタロウ", "サンタロウ", "SupSantaro", MONSTER, (PLANT_KILLER, ALL), (ANIMAL_KILLER, ONESELF),
     10, 0),
    (10, "うろこ拾いの エナ", "エナ", "SupEna", HUMAN, (DRAGON_KILLER, ALL), (EARTH_POWER, ONESELF), 10, 0),
    (11, "天秤の番人 ルピナ", "ルピナ", "SupLupina", GOD, (ANGEL_KILLER, ALL), (LIGHT_POWER, ONESELF), 10, 0),
    (12, "焼き菓子屋の フィナ", "フィナ", "SupFina", HUMAN, (POWER_UP, ONLY_HUMAN), (CRIT_UP, ONESELF), 10, 0),
    (13, "霧吹き小僧 しぶき", "しぶき", "SupShibuki", MONSTER, (WATER_KILLER, ALL), (POWER_UP, ONLY_MONSTER), 10, 0),
    (14, "古書のしおり精 ページ", "ページ", "SupPage", MAGICIAN, (SHOT_COOL, ONESELF), (DEX_UP, ONLY_MAGICIAN), 10, 0),
    (15, "迷子の鬼火 ちろ", "ちろ", "SupChiro", GHOST, (LIGHT_KILLER, ALL), (POWER_UP, ONLY_GHOST), 10, 0),
    (16, "夜回りこうもり ヨルル", "ヨルル", "SupYoruru", VAMPIRE, (DARK_KILLER, ALL), (SPEED_UP, ALL), 10, 0),
    (17, "風見どり ひゅるり", "ひゅるり", "SupHyururi", MONSTER, (WIND_POWER, ONESELF), (SLASH_POWER, ONESELF), 10, 0),
    (18, "四つ葉の精 ふくり", "ふくり", "SupFukuri", GOD, (CRIT_UP, ALL), (EXP_RARE, ONESELF), 10, 0),
    (19, "見習い鍛冶 トンカ", "トンカ", "SupTonka", HUMAN, (SLASH_POWER, ONLY_HUMAN), (POWER_UP, ONESELF), 10, 0),
    (20, "ねぼすけ猫 まどろみ", "まどろみ", "SupMadoromi", MONSTER, (CHARA_EXP_UP, ONESELF), (EXP_ITEM_UP, ONESELF),
     10, 0),
]

# ---------------------------------------------------------------------------------------------------------------
# Enemies: (id, name, resourceName, species, element, isFlying). 1-30 walk the ladder; 31-38 are the suppression
# bosses.

ENEMIES = [
    (1, "わたぐも羊", "EnemyCottonSheep", ANIMAL, E_NONE, False),
    (2, "どんぐりリス", "EnemyAcornSquirrel", ANIMAL, E_NONE, False),
    (3, "ほらふきガエル", "EnemyBoastFrog", ANIMAL, E_WATER, False),
    (4, "ひのこイタチ", "EnemyEmberWeasel", ANIMAL, E_FIRE, False),
    (5, "配達ペリカン", "EnemyPostPelican", ANIMAL, E_NONE, True),
    (6, "おしゃべりカブ", "EnemyChattyTurnip", PLANT, E_NONE, False),
    (7, "ねぼけキノコ", "EnemySleepyMushroom", PLANT, E_DARK, False),
    (8, "とげとげサボテン兵", "EnemyCactusGuard", PLANT, E_NONE, False),
    (9, "ひまわり番長", "EnemySunflowerBoss", PLANT, E_FIRE, False),
    (10, "たんぽぽ綿毛隊", "EnemyDandelionSquad", PLANT, E_LIGHT, True),
    (11, "おにびぼうや", "EnemyWispKid", SPIRIT, E_FIRE, False),
    (12, "しずく小精", "EnemyDropSprite", SPIRIT, E_WATER, False),
    (13, "ひかり玉", "EnemyLightOrb", SPIRIT, E_LIGHT, True),
    (14, "よどみ霊", "EnemyMurkSpirit", SPIRIT, E_DARK, False),
    (15, "まよい提灯", "EnemyLostLantern", SPIRIT, E_FIRE, True),
    (16, "ちび火竜", "EnemyTinyFireDrake", DRAGON, E_FIRE, True),
    (17, "ぬま竜", "EnemyMarshDrake", DRAGON, E_WATER, False),
    (18, "鉱石竜", "EnemyOreDrake", DRAGON, E_NONE, False),
    (19, "いかずちワイバーン", "EnemyThunderWyvern", DRAGON, E_LIGHT, True),
    (20, "黒曜竜", "EnemyObsidianDrake", DRAGON, E_DARK, False),
    (21, "見習い天使", "EnemyTraineeAngel", ANGEL, E_LIGHT, True),
    (22, "ラッパ吹き天使", "EnemyTrumpetAngel", ANGEL, E_LIGHT, True),
    (23, "雨ふらし天使", "EnemyRainAngel", ANGEL, E_WATER, True),
    (24, "石像の門番天使", "EnemyStatueAngel", ANGEL, E_NONE, False),
    (25, "まいご堕ち羽", "EnemyFallenFeather", ANGEL, E_DARK, True),
    (26, "かげぼうし", "EnemyShadowHat", SHADOW, E_DARK, False),
    (27, "月かげオオカミ", "EnemyMoonWolf", SHADOW, E_DARK, False),
    (28, "ゆらめく蜃気楼", "EnemyMirage", SHADOW, E_FIRE, True),
    (29, "鏡うつしの影", "EnemyMirrorShade", SHADOW, E_LIGHT, False),
    (30, "深みの影魚", "EnemyDeepShadowFish", SHADOW, E_WATER, False),
    (31, "百年ねぼすけ大樹", "EnemyOldSleepyTree", PLANT, E_NONE, False),
    (32, "大あばれ花火竜", "EnemyFireworkDragon", DRAGON, E_FIRE, True),
    (33, "しろもや湖のぬし", "EnemyShiromoyaLord", ANIMAL, E_WATER, False),
    (34, "時計塔の大天使", "EnemyClockAngel", ANGEL, E_LIGHT, True),
    (35, "古書庫の大影", "EnemyArchiveShadow", SHADOW, E_DARK, False),
    (36, "さまよう灯籠行列", "EnemyLanternParade", SPIRIT, E_FIRE, True),
    (37, "霜ふり鉱山の番竜", "EnemyFrostMineDrake", DRAGON, E_WATER, False),
    (38, "雲上市場の怪盗影", "EnemyCloudThief", SHADOW, E_NONE, True),
]

# The ladder: 50 positions, a boss on every tenth. (enemyId, scale) per position.
LADDER = [
    (1, 1.0), (2, 1.0), (6, 1.0), (3, 1.0), (11, 1.0), (5, 1.0), (7, 1.0), (12, 1.0), (4, 1.0), (9, 1.8),
    (8, 1.0), (13, 1.0), (21, 1.0), (26, 1.0), (10, 1.0), (14, 1.0), (16, 1.0), (22, 1.0), (15, 1.0), (17, 1.7),
    (27, 1.0), (23, 1.0), (3, 1.2), (18, 1.0), (29, 1.0), (24, 1.0), (28, 1.0), (2, 1.2), (25, 1.0), (20, 1.7),
    (30, 1.0), (6, 1.2), (19, 1.0), (11, 1.2), (12, 1.2), (26, 1.2), (8, 1.2), (21, 1.2), (13, 1.2), (24, 1.9),
    (5, 1.2), (14, 1.2), (9, 1.1), (16, 1.2), (27, 1.2), (22, 1.2), (7, 1.2), (28, 1.2), (23, 1.2), (19, 2.0),
]

# ---------------------------------------------------------------------------------------------------------------
# Places.

FIELDS = [
    (1, "灯籠ヶ丘", "FieldLanternHill"),
    (2, "しろもや湖のほとり", "FieldShiromoyaLake"),
    (3, "石だたみの港町", "FieldHarborTown"),
    (4, "眠れる時計塔の中庭", "FieldClockYard"),
    (5, "雲上の市場", "FieldCloudMarket"),
]

# (id, name, resourceName, expeditionTime seconds, isEnabled)
EXPEDITION_PLACES = [
    (1, "苔むす水車小屋", "PlaceMossyMill", 1800, True),
    (2, "さくら貝の浜", "PlacePinkShellBeach", 3600, True),
    (3, "鈴鳴りの竹林", "PlaceBellBamboo", 7200, True),
    (4, "眠れる時計塔", "PlaceSleepingClock", 10800, True),
    (5, "蜜色の花畑", "PlaceHoneyField", 14400, True),
    (6, "霜ふり鉱山", "PlaceFrostMine", 21600, True),
    (7, "雲上の市場", "PlaceCloudMarket", 28800, True),
    (8, "わすれ路の書庫", "PlaceForgottenArchive", 43200, True),
]

# Place pools: placeId -> [(itemId, percent, maxQuantity)], in draw order. Rarity < 4 rows fill the two fixed slots
# by weight; every row is also rolled as a bonus with its percent as the chance.
EXPEDITION_ITEMS = {
    1: [(501, 40, 5), (502, 30, 5), (101, 40, 5), (107, 40, 5), (23, 15, 2), (11, 10, 1), (511, 4, 1),
        (114, 40, 5), (514, 1, 1)],
    2: [(506, 40, 4), (502, 30, 5), (102, 40, 8), (105, 40, 8), (510, 12, 2), (14, 10, 1), (511, 6, 1),
        (302, 1, 1)],
    3: [(504, 40, 4), (503, 30, 6), (106, 40, 12), (104, 40, 12), (21, 15, 2), (12, 10, 2), (512, 5, 1),
        (118, 40, 12), (301, 1, 1)],
    4: [(508, 35, 3), (505, 35, 4), (113, 40, 15), (103, 40, 15), (33, 15, 3), (13, 10, 2), (515, 2, 1),
        (119, 40, 15), (41, 6, 5)],
    5: [(504, 40, 6), (509, 25, 3), (109, 40, 20), (115, 40, 20), (31, 15, 3), (16, 10, 2), (512, 6, 1),
        (41, 8, 5)],
    6: [(502, 40, 8), (513, 6, 1), (110, 40, 25), (116, 40, 25), (32, 15, 3), (34, 12, 2), (36, 5, 1),
        (514, 2, 1)],
    7: [(507, 40, 6), (503, 30, 8), (112, 40, 30), (120, 40, 30), (22, 12, 2), (24, 15, 3), (36, 6, 1),
        (301, 2, 1)],
    8: [(505, 35, 6), (509, 30, 4), (108, 40, 40), (117, 40, 40), (111, 40, 40), (15, 12, 2), (35, 12, 2),
        (302, 2, 1), (515, 3, 1)],
}

# ---------------------------------------------------------------------------------------------------------------
# Music and title screens.

# (id, name, resourceName, description, arrange, bgmType, isArrange, locked)
BGMS = [
    (1, "ヴェルモラの朝", "BgmVelmoraMorning", "霧が晴れていく港町の朝。タイトルで流れるテーマ曲。", "Velmora サウンドチーム", 1,
     False, False),
    (2, "ひだまり行進曲", "BgmSunnyMarch", "軽い足どりで進む、いつものバトルの曲。", "Velmora サウンドチーム", 2, False, False),
    (3, "石だたみのワルツ", "BgmCobbleWaltz", "港町の広場でくるくる踊るようなバトル曲。", "Velmora サウンドチーム", 2, False, False),
    (4, "真夜中のパン焼き窯", "BgmMidnightOven", "夜のパン屋から聞こえてくる、ちょっと不思議なリズム。", "Velmora サウンドチーム", 2,
     False, False),
    (5, "風鈴ステップ", "BgmWindChimeStep", "ちりんちりんと鳴る鈴に合わせて駆け抜ける曲。", "Velmora サウンドチーム", 2, False,
     False),
    (6, "灯籠ながしの夜", "BgmLanternNight", "丘の灯籠がゆらめく、しっとりとしたバトル曲。", "Velmora サウンドチーム", 2, False,
     False),
    (7, "討伐ファンファーレ", "BgmRaidFanfare", "大物に挑むときの、にぎやかなファンファーレ。", "Velmora サウンドチーム", 2, False,
     False),
    (8, "星読みの塔", "BgmStarTower", "星図をひらく夜に流れる、静かなタイトル曲。", "Velmora サウンドチーム", 1, True, True),
    (9, "月かげカーニバル", "BgmMoonCarnival", "月の夜にだけひらく移動遊園地の曲。", "Velmora サウンドチーム", 2, True, True),
    (10, "かえらずの書庫", "BgmEndlessArchive", "わすれ路の書庫の奥で見つかった古い楽譜。", "Velmora サウンドチーム", 2, True, True),
]

# (id, name, bgmId, resourceName, orderNo)
TITLES = [
    (1, "霧晴れの港町", 1, "TitleHarborMorning", 1),
    (2, "灯籠ヶ丘の夕暮れ", 6, "TitleLanternDusk", 2),
    (3, "真夜中のベーカリー", 4, "TitleMidnightBakery", 3),
    (4, "気まぐれな空模様", 0, "TitleFickleSky", 4),
]

# ---------------------------------------------------------------------------------------------------------------
# Suppression bosses: (id, enemyId, scale, description, resourceName, recommendLv, timeLimit, coolTime,
#  gimmick1, gimmick2, validElements, validSpecies, rewards [(itemId, quantity, percent)])
# Hit points come from the balance model (what the reference player deals at recommendLv in half the time limit).

SUPPRESSION_BOSSES = [
    (1, 31, 2.2, "百年眠りつづける大樹。寝言で枝をふりまわすので近づくと危ない。炎がよく効く。", "SupBossOldTree", 100, 180,
     3600, 0, 0, [], 0,
     [(31, 5, 60), (504, 10, 80), (12, 2, 40), (41, 10, 20), (36, 1, 10)]),
    (2, 32, 2.0, "お祭りの花火を食べて大きくなった竜。水をかけると静かになる。", "SupBossFireworkDragon", 300, 180, 7200,
     0, 0, [5, 10], 0,
     [(32, 5, 60), (509, 5, 60), (16, 2, 40), (41, 20, 20), (301, 1, 5)]),
    (3, 33, 2.4, "しろもや湖にすむ大ナマズのぬし。人間の釣り人にしか姿を見せない。", "SupBossShiromoya", 600, 240, 10800,
     0, 0, [], 1,
     [(33, 5, 60), (506, 15, 70), (11, 3, 40), (511, 2, 20), (302, 1, 5)]),
    (4, 34, 2.0, "時計塔の鐘楼に住みついた天使。バトル中は道具を使わせてくれない。", "SupBossClockAngel", 1000, 240,
     14400, 1, 0, [], 0,
     [(34, 5, 60), (508, 5, 60), (15, 3, 40), (36, 2, 20), (515, 1, 10)]),
    (5, 35, 2.2, "読まれなくなった本の影が集まったもの。光と穢なき光しか通じない。", "SupBossArchiveShadow", 2000, 300,
     21600, 0, 0, [2, 11], 0,
     [(35, 5, 60), (108, 10, 60), (13, 3, 40), (41, 30, 25), (301, 1, 8)]),
    (6, 36, 2.0, "夜ごと丘をねり歩く灯籠の行列。幽霊の仲間となら話が通じるらしい。", "SupBossLanternParade", 3500, 300,
     28800, 0, 0, [], 4,
     [(36, 2, 50), (109, 10, 60), (14, 4, 40), (511, 3, 25), (302, 1, 8)]),
    (7, 37, 2.3, "鉱山の奥で水晶を守る竜。道具を封じ、炎と大地しか受けつけない。", "SupBossFrostMine", 5000, 300, 36000,
     1, 0, [4, 6], 0,
     [(513, 3, 50), (110, 10, 60), (12, 4, 40), (36, 3, 30), (514, 1, 10)]),
    (8, 38, 2.1, "雲上の市場で品物をくすねる怪盗。神さまの目だけはごまかせない。", "SupBossCloudThief", 8000, 300, 43200,
     1, 0, [], 6,
     [(507, 20, 70), (120, 10, 60), (16, 5, 40), (301, 1, 15), (302, 1, 10), (515, 1, 10)]),
]

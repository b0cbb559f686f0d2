#pragma once

namespace fivefold {

/// The game's tuning constants. Built once by app and handed to whoever reads them.
struct GameSet {
    int playerLv = 50;              ///< Highest player level.
    int maxLv = 40;                 ///< Read by nothing; a card's limit is its own `maxLv`.
    double playerBaseExp = 500000;  ///< Total experience from level 1 to 39.
    double cardBaseExp0 = 3000000;  ///< Card curve scale per `racetype`.
    double cardBaseExp1 = 4500000;
    double cardBaseExp2 = 7000000;
    double exppm = 38;     ///< Level divisor of both curves.
    double race_0 = 0.04;  ///< Stat growth per level above 1, per `racetype`.
    double race_1 = 0.05;
    double race_2 = 0.06;
    double pro_0 = 0.75;  ///< Property factor of a weak attack.
    double pro_1 = 1;
    double pro_2 = 1.5;    ///< Property factor of a strong attack.
    int cardsNumber = 92;  ///< Card numbers 1 to this take part in the capsule draw.
    int stamintime = 180;  ///< Seconds per stamina point.
    int maxBox = 100;
    int maxTeam = 5;
    int maxUpTimes = 20;
    int strCost = 300;    ///< mat1 per strengthening item.
    int strLvCost = 150;  ///< mat1 per item for each card level above 1.
    int bcBase = 100000;  ///< Full BC gauge.
    int bcMyReduce = 1500;
    int bcHisReduce = 500;
    int bcChangeTeam = 2000;
    int bcSkill = 2000;
    double bcMyAttack = 1;
    double bcHisHurt = -1;
    double bcMyHurt = -0.8;
    double bcHisAttack = 1;
    int bcAtkUpMax = 75;  ///< Percent.
    int bcAtkUpMin = -75;
    int bcAvoidUpMax = 75;
    int bcAvoidUpMin = -75;
    int bcCritUpMax = 75;
    int bcCritUpMin = -75;
    int spBase = 5000;   ///< Full SP pool.
    int spReduce = 250;  ///< SP regained per second.
    int comboTime = 5;   ///< Seconds.
    int comboBuff = 5;   ///< Percent per combo step.
    int mvpDamageTime = 1;
    int mvpHurtTime = 2;
    int mvpHealTime = 4;
    int mvpShowTime = 1;
    int cardExpTimes = 4;
    int mvpExpTimes = 2;
    int minPvpWin = 2;
    int maxPvpWin = 5;
    int minPvpLose = 3;
    int maxPvpLose = 5;
};

/// The constants as the game ships them.
constexpr GameSet initGameSet() {
    return GameSet{};
}

}  // namespace fivefold

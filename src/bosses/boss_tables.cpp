// The framework's tables: each stage's boss routine, the boss shot patterns, and the boss setups.
// A boss file adds its functions to its own slots here (see bosses/boss.h); an empty slot runs nothing.
#include "bosses/boss.h"
#include "bosses/boss_roster.h"

const BossRoutine BossRoutineTable[kBossRoutines] = {
    DroskRoutine,   // 0: stage 1, drosk
    PettraRoutine,  // 1: stage 2, pettra
    MulloRoutine,   // 2: stage 3, mullo
    SarvoRoutine,   // 3: stage 4, sarvo
    TobelRoutine,   // 4: stage 5, tobel
    BennoRoutine,   // 5: stage 6, benno
    nullptr,       nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
};
static_assert(sizeof BossRoutineTable / sizeof BossRoutineTable[0] == kBossRoutines);

const BossPattern BossPatternTable[kBossPatterns] = {
    DroskAimedShot,    // 0: drosk, aimed shot
    DroskGroundFire,   // 1: drosk, ground fire
    PettraTripleShot,  // 2: pettra, triple shot
    PettraLaser,       // 3: pettra, laser
    MulloFountain,     // 4: mullo, fountain
    MulloDamageZones,  // 5: mullo, damage zones
    SarvoAimedShots,   // 6: sarvo, big aimed shots
    SarvoRockRow,      // 7: sarvo, falling rocks
    SarvoLaser,        // 8: sarvo, laser
    nullptr,           // 9: empty
    nullptr,           // 10: empty
    BennoFan,          // 11: benno, two downward fans
    BennoLightning,    // 12: benno, lightning pillar
    BennoAimedShots,   // 13: benno, three aimed shots
    BennoSpiral,       // 14: benno, spiral
    nullptr,           // 15: empty
};
static_assert(sizeof BossPatternTable / sizeof BossPatternTable[0] == kBossPatterns);

const int BossPatternLastRelease[kBossPatterns] = {
    0,    // 0: drosk, aimed shot
    0,    // 1: drosk, ground fire (both flames at once)
    0,    // 2: pettra, triple shot
    0,    // 3: pettra, laser
    0,    // 4: mullo, fountain (six arcs at once)
    0,    // 5: mullo, damage zones
    90,   // 6: sarvo, big aimed shots at 0, 30, 60, 90
    210,  // 7: sarvo, eight rocks 30 frames apart
    0,    // 8: sarvo, laser
    -1,   // 9: empty
    -1,   // 10: empty
    30,   // 11: benno, fans at 0 and 30
    0,    // 12: benno, lightning pillar
    80,   // 13: benno, aimed shots at 0, 40, 80
    118,  // 14: benno, spiral: 60 shots every other frame
    -1,   // 15: empty
};
static_assert(sizeof BossPatternLastRelease / sizeof BossPatternLastRelease[0] == kBossPatterns);

// Start centre, hit points, box size, intro point (0, 0 where the stage shows none), extra setup, images.
const BossSetupRow BossSetupTable[kBossStages] = {
    {700, 624, 5, 40, 75, 710, 600, nullptr, LoadDroskImages},     // stage 1: drosk
    {520, 560, 3, 40, 75, 0, 0, PettraSetup, LoadPettraImages},    // stage 2: pettra
    {680, 600, 5, 40, 75, 740, 560, MulloSetup, LoadMulloImages},  // stage 3: mullo
    {700, 480, 5, 40, 75, 0, 0, nullptr, LoadSarvoImages},         // stage 4: sarvo
    {720, 440, 12, 120, 60, 720, 300, nullptr, LoadTobelImages},   // stage 5: tobel
    {440, 360, 5, 40, 75, 0, 0, nullptr, LoadBennoImages},         // stage 6: benno
};
static_assert(sizeof BossSetupTable / sizeof BossSetupTable[0] == kBossStages);

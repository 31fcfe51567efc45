// The names that tie the game's pieces to each other and to the scene data: ProgressStore keys, tags,
// scene names and the animation states and parameters the code asks controllers for. Code spells these
// only through this header; scene files must use exactly the same texts.
#pragma once

#include "platform/core/Tags.h"

#include <string>
#include <string_view>

namespace paddock {

// ProgressStore keys; a key that was never written reads as 0.
namespace keys {
inline constexpr const char* score = "score";                         // the player's coins
inline constexpr const char* CurrentItemInPlay = "CurrentItemInPlay"; // horse taken from the stable, 0-based
inline constexpr const char* openlevel = "openlevel";                 // highest unlocked level, 1-based
inline constexpr const char* key = "key";                             // the level chosen last, 1-based
inline constexpr const char* Horses = "Horses";                       // prefix of a horse's ownership key

// "Horses" followed directly by the horse object's name: 1 when the horse is owned.
inline std::string horseOwned(std::string_view horseObjectName) {
    return std::string(Horses).append(horseObjectName);
}
} // namespace keys

// Tags that behaviours compare or look objects up by, interned once.
namespace tags {
inline const TagId Animal{"Animal"};               // the player's horse
inline const TagId Player{"Player"};               // the player on foot
inline const TagId PlayerVehicle{"PlayerVehicle"}; // the player's vehicle
inline const TagId racer{"racer"};                 // rival race horses
inline const TagId Rival{"Rival"};                 // a rival that fails the level at a race destination
inline const TagId checkpoint{"checkpoint"};       // race route markers
inline const TagId criminal{"criminal"};           // the fugitive of the chase
inline const TagId attacktrigger{"attacktrigger"}; // the volume that hurts the predator
inline const TagId res_prefab{"res_prefab"};       // template of the replacement predator
inline const TagId lion{"lion"};                   // the predator the horse can kick
inline const TagId b{"b"};                         // the boy, hidden by the set-off trigger
inline const TagId g{"g"};                         // the girl, hidden by the set-off trigger
inline const TagId boxx{"boxx"};                   // the set-off trigger's own contact
inline const TagId water{"water"};                 // drinking volumes
inline const TagId meat{"meat"};                   // feeding volumes
inline const TagId CP{"CP"};                       // every checkpoint gives itself this tag
inline const TagId LevelManager{"LevelManager"};   // the object carrying the level runner
inline const TagId GameManager{"GameManager"};     // the manager object with the game manager and HUD
} // namespace tags

// Scenes loaded by name.
namespace sceneNames {
inline constexpr const char* Menu = "Menu";                   // main menu
inline constexpr const char* inapp = "inapp";                 // horse stable
inline constexpr const char* Loading = "Loading";             // loading screen
inline constexpr const char* main_scene = "main_scene";       // the gameplay scene holding every level
inline constexpr const char* levelselecion = "levelselecion"; // level selection (spelled so)
inline constexpr const char* select_map = "select_map";       // map selection, in portrait
} // namespace sceneNames

// Animation states and parameters the code asks controllers for.
namespace anim {
inline constexpr const char* H_Eat = "H_Eat";     // state: horse eats (eat button)
inline constexpr const char* H_Drink = "H_Drink"; // state: horse drinks (drink button)
inline constexpr const char* H_drink = "H_drink"; // state: drinking spot, lower-case d
inline constexpr const char* H_Walk = "H_Walk";   // state: following foals
inline constexpr const char* H_Idle_02_HeadShake = "H_Idle_02_HeadShake"; // state: foals at home
inline constexpr const char* H_Idle03_Look = "H_Idle03_Look";             // state: stopped racers
inline constexpr const char* run = "run";                                 // state: chaser
inline constexpr const char* clawsAttackCombo = "clawsAttackCombo";       // state: chaser
inline constexpr const char* x = "x";                                     // float: patrolling walker
inline constexpr const char* y = "y";                                     // float: patrolling walker
inline constexpr const char* door = "door";                               // int: garage door
inline constexpr const char* MainDoor = "MainDoor";                       // int: main door
inline constexpr const char* open = "open";                               // bool: bedroom door
inline constexpr const char* cleaning = "cleaning";                       // bool: chore character
inline constexpr const char* handSword = "handSword";                     // trigger: cat
inline constexpr const char* walk = "walk";                               // trigger (and bool): cat
inline constexpr const char* jump = "jump";                               // trigger: cat
inline constexpr const char* situps = "situps";                           // trigger: exerciser
inline constexpr const char* push = "push";                               // trigger: exerciser
inline constexpr const char* circle = "circle";                           // trigger: exerciser
inline constexpr const char* Belly = "Belly";                             // trigger: exerciser
inline constexpr const char* tap = "tap";                                 // trigger: countdown bar
inline constexpr const char* dan = "dan";                                 // state: dancing horse
} // namespace anim

} // namespace paddock

// The look of each creature armature: its body plan, face, colours and covering. The drawings of the
// parts read these, so two kinds that share bones still differ in silhouette and colour.
#pragma once

#include <string>

#include "tools/art_pack/style.h"

namespace art {

enum class Face {
    Zombie, Goblin, Ape, Wolf, Boar, Dragon, Snake, Bird, Bee, Bat, Frog, Ghost, Stone, Tree, Sack, Mushroom,
    Sprout, Hero, Crow
};

struct CreatureKind {
    Face face = Face::Zombie;
    Rgb skin;           // the main colour of the hide
    Rgb cloth;          // clothes, belly, wing membrane or second colour
    Rgb eye;            // the iris (glowing kinds have a bright one)
    bool facesRight = false;   // the hero; every monster faces left, towards the car
    bool translucent = false;  // ghosts
};

// Null for an armature that is not a creature.
const CreatureKind* creatureKind(const std::string& armature);

}  // namespace art

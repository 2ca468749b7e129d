// Process-wide copies of profile values that change often enough to be read without the store.
// vk::profile::setStamina / setStaminaChip keep each equal to its key.
#pragma once

extern int TIRED;        // stamina points, "tired"
extern int TIRED_CHIP;   // seconds toward the next stamina point, "tired_chip"

#include "core/pet.h"

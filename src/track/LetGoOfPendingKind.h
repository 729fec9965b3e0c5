#pragma once
class ClassHeroGameAnimations;
class ClassTruba;

// Kinds whose hit action is not in the game yet let go at once when grabbed, so the hands never
// stay closed on a pipe that nothing will release.
void letGoOfPendingKind(ClassTruba* pipe, ClassHeroGameAnimations* hero);

#pragma once
#include <cstdint>
#include <string>

// Plays a replay file in a fresh run of the game program, the way a developer would type it,
// and says whether the run won the level without a death: the proof that a solution found in
// copies of a running game holds from a cold start too.
class ClassReplayCheck {
public:
    struct Run {
        bool won = false;
        uint64_t wins = 0;
        uint64_t deaths = 0;
        int levelAtEnd = -1;  // the level the scene played when the run ended, counted from 0
        std::string why;      // what went wrong when it did not win
    };

    // program: the game's executable; level counted from 0; frames: how long to play.
    static Run play(const std::string& program, const std::string& scene, int level, uint64_t seed,
                    uint64_t frames, const std::string& replay);
    // The executable of this process (the game program itself when it runs the tools), for a
    // process of this program or a copy of it.
    static std::string thisProgram();
};

#include <fmt/core.h>

#include "content_build/command.h"
#include "content_build/steps.h"
#include "engine/core/content_error.h"
#include "engine/core/temporary_folder.h"
#include "engine/storage/files.h"

namespace ember::content_build {
namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr const char* sampleRate = "44100";
/// Between steps the samples are floats, so that only the finished clip is rounded.
constexpr const char* workFormat = "-b 32 -e float";

/// One line of a recipe.
struct Step {
    int line = 0;
    std::string arguments;
    /// The content path of the score that this voice plays, if it is one.
    std::string score;
};

/// How a clip is made, as its .sox file tells.
class Recipe {
public:
    Recipe(const BuildContext& build, std::string source) : build(build), path(std::move(source)) {
        inputs = build.ReadSource(path);
        const std::string text = inputs;
        int line = 0;
        for (const std::string_view words : Split(text, '\n')) ReadStep(words.substr(0, words.find('#')), ++line);
        if (voices.empty()) Fail(1, "a sound needs a layer or a score");
    }

    /// The recipe's text and that of its scores.
    const std::string& Inputs() const { return inputs; }

    void Render(const std::string& clip) const {
        const TemporaryFolder work;
        std::vector<std::string> files;
        for (const Step& voice : voices) {
            RenderVoice(voice, files.emplace_back(fmt::format("{}/{}.wav", work.Path(), voice.line)));
        }
        std::string sound = Sum(files, work.Path() + "/sum.wav");
        if (loop.line != 0) sound = Fold(sound);
        Sox().Add({sound, "-C", "6", clip}).AddWords(master.arguments).Run(path, std::max(master.line, 1));
    }

private:
    /// Repeatable: noise and dither come out the same each time.
    static Command Sox() { return {"sox", "-R", "-V1"}; }

    [[noreturn]] void Fail(int line, const std::string& problem) const {
        throw ContentError("content/" + path, line, problem);
    }

    void ReadStep(std::string_view words, int line) {
        const std::string_view kind = TakeWord(words);
        if (kind == "layer") {
            // With no length, sox would write silence until the disk is full.
            std::string_view effects = words;
            const bool isBounded = TakeWord(effects) == "synth" && ParseNumber<float>(TakeWord(effects)) > 0;
            if (!isBounded) Fail(line, "a layer begins with 'synth SECONDS'");
            voices.push_back({line, std::string(words)});
        } else if (kind == "score") {
            const std::string score = path.substr(0, path.rfind('/') + 1).append(TakeWord(words));
            if (build.Sources(score, ".abc").empty()) Fail(line, "there is no score content/" + score);
            inputs += build.ReadSource(score);
            voices.push_back({line, std::string(words), score});
            isStereo = true;
        } else if (kind == "loop" || kind == "master") {
            Step& step = kind == "loop" ? loop : master;
            if (step.line != 0) Fail(line, fmt::format("'{}' is given twice", kind));
            step = {line, std::string(Trim(words))};
            if (kind == "loop" && !(ParseNumber<float>(step.arguments) > 0)) Fail(line, "a loop needs its seconds");
        } else if (!kind.empty()) {
            Fail(line, fmt::format("there is no step '{}'", kind));
        }
    }

    void RenderVoice(const Step& voice, const std::string& file) const {
        Command sox = Sox();
        if (voice.score.empty()) {
            sox.Add({"-n", "-r", sampleRate, "-c", isStereo ? "2" : "1"});
        } else {
            sox.Add({Perform(voice, file)});
        }
        sox.AddWords(workFormat).Add({file}).AddWords(voice.arguments).Run(path, voice.line);
    }

    /// Gives the file of the score as the sound font plays it.
    std::string Perform(const Step& voice, const std::string& stem) const {
        const std::string midi = stem + ".mid";
        std::string played = stem + ".played.wav";
        const std::string report = Command{"abc2midi", build.SourceFile(voice.score), "-o", midi}.Run(path, voice.line);
        // It reports a mistake in the score, with its line, and still exits with success.
        if (report.find("Error") != std::string::npos || !PathExists(midi)) {
            Fail(voice.line, fmt::format("content/{}: {}", voice.score, Trim(report)));
        }
        Command{"fluidsynth", "-niq", "-r", sampleRate, "-O", "float", "-F", played, soundFont, midi}.Run(path,
                                                                                                          voice.line);
        return played;
    }

    std::string Sum(const std::vector<std::string>& files, const std::string& sum) const {
        if (files.size() == 1) return files.front();
        Command sox = Sox().Add({"-m"});
        for (const std::string& file : files) sox.Add({"-v", "1", file});
        sox.AddWords(workFormat).Add({sum}).Run(path, voices.front().line);
        return sum;
    }

    /// Mixes what rings on past the loop's length into its start.
    std::string Fold(const std::string& sound) const {
        const std::string& length = loop.arguments;
        const std::string head = sound + ".head.wav";
        const std::string tail = sound + ".tail.wav";
        Sox().Add({sound, head, "pad", "0", length, "trim", "0", length}).Run(path, loop.line);
        Sox().Add({sound, tail, "pad", "0", length, "trim", length, length}).Run(path, loop.line);
        return Sum({head, tail}, sound + ".loop.wav");
    }

    const BuildContext& build;
    std::string path;
    std::string inputs;
    std::vector<Step> voices;
    Step loop;
    Step master;
    bool isStereo = false;
};

}  // namespace

void BuildSounds(BuildContext& build) {
    const std::vector<std::string> paths = build.Sources("sound/", ".sox");
    build.InParallel(paths.size(), [&](size_t index) {
        const std::string& path = paths[index];
        const Recipe recipe(build, path);
        build.Add(path.substr(0, path.rfind('.')) + ".ogg",
                  build.Cached(recipe.Inputs(), ".ogg", [&](const std::string& file) { recipe.Render(file); }));
    });
}

}  // namespace ember::content_build

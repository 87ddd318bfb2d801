#pragma once
// Dialogs whose answers a test scripts in advance, and which record what was
// shown, so that handlers run without a single real box.

#include "platform/Dialogs.h"

#include <deque>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testing_support {

class ScriptedDialogs : public platform::Dialogs {
  public:
    struct FileRequest {
        platform::FileDialogKind kind;
        std::string proposedPath;
    };

    // Answers, used in order; a missing answer means cancel / No.
    std::deque<std::optional<std::string>> fileAnswers;
    std::deque<bool> confirmAnswers;
    std::deque<bool> questionAnswers;

    // What the handlers showed, in order.
    std::vector<FileRequest> fileRequests;
    std::vector<std::string> confirmations;
    std::vector<std::string> questions;
    std::vector<std::string> messages;
    std::vector<std::string> errors;
    std::vector<std::string> openedUrls;

    std::optional<std::string> chooseFile(platform::FileDialogKind kind,
                                          const std::string& proposedPath) override {
        fileRequests.push_back({kind, proposedPath});
        return nextAnswer(fileAnswers);
    }
    bool confirm(const std::string& message) override {
        confirmations.push_back(message);
        return nextAnswer(confirmAnswers);
    }
    bool ask(const std::string& question) override {
        questions.push_back(question);
        return nextAnswer(questionAnswers);
    }
    void showMessage(const std::string& text) override { messages.push_back(text); }
    void showError(const std::string& text) override { errors.push_back(text); }
    void openUrl(const std::string& url) override { openedUrls.push_back(url); }

  private:
    // The first scripted answer, or cancel / No when none is left.
    template <class Answer> static Answer nextAnswer(std::deque<Answer>& answers) {
        if (answers.empty())
            return Answer{};
        Answer answer = std::move(answers.front());
        answers.pop_front();
        return answer;
    }
};

} // namespace testing_support

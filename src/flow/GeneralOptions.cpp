/*
 * Turns the flat list that Create packs into map entries and gives Get its lookup; failures name
 * the offending key or position in the message.
 */
#include "flow/GeneralOptions.h"

GeneralOptions GeneralOptions::FromItems(std::vector<std::any> items) {
    GeneralOptions options;
    // Keys sit at even positions with their values right after; Create has already refused an odd
    // count, so items[i + 1] exists.
    for (std::size_t i = 0; i < items.size(); i += 2) {
        const std::string* key = std::any_cast<std::string>(&items[i]);
        if (key == nullptr) {
            std::string message = "GeneralOptions::Create item ";
            message += std::to_string(i);
            message += " is a key but not a string";
            throw std::invalid_argument(message);
        }
        // For a key already present, emplace keeps the old entry and returns false in second.
        if (!options.emplace(*key, std::move(items[i + 1])).second) {
            throw std::invalid_argument(Describe("GeneralOptions::Create key ", *key, " repeated"));
        }
    }
    return options;
}

const std::any& GeneralOptions::Find(std::string_view key) const {
    auto found = find(key);
    if (found == end()) {
        throw std::out_of_range(Describe("GeneralOptions::Get no item ", key, ""));
    }
    return found->second;
}

std::string GeneralOptions::Describe(std::string_view prefix, std::string_view key,
                                     std::string_view suffix) {
    std::string text(prefix);
    text += '"';
    text += key;
    text += '"';
    text += suffix;
    return text;
}

-- Texts in every language.
local assets = require "kit.base.assets"
local native = require "native"
local request = require "request"

local LANGUAGES = { "en", "ja", "zh-CN", "zh-TW", "ko", "es", "de", "fr", "ru", "it", "pt", "ar" }

-- A line for each phrase that a bundle uses and that lacks a language.
local untranslated = {}
local books, looked_up = {}, {}

local function translate(key, language)
    for _, folder in ipairs { request.package, request.library } do
        local file = ("%s/locale/%s.po"):format(folder, language)
        books[file] = books[file] or native.translations(file)
        if books[file][key] then
            return books[file][key]
        end
    end
end

local function phrase(texts)
    check_options(texts, table.concat(LANGUAGES, " "), "phrase")
    if type(texts.en) ~= "string" then
        fail("a phrase needs its English text")
    end
    local made
    made = assets.new("phrase", { texts = texts }, function()
        local missing = {}
        for _, language in ipairs(LANGUAGES) do
            missing[#missing + 1] = not texts[language] and language or nil
        end
        untranslated[#untranslated + 1] = missing[1]
            and ('%s: "%s" lacks %s'):format(made.place, texts.en:gsub("\n", "\\n"), table.concat(missing, " "))
        return native.phrase(texts)
    end)
    return made
end

local function tr(english, context)
    if type(english) ~= "string" then
        fail("tr takes a string, not a %s", kind(english))
    end
    local key = context and context .. "\4" .. english or english
    if not looked_up[key] then
        local texts = { en = english }
        for i = 2, #LANGUAGES do
            texts[LANGUAGES[i]] = translate(key, LANGUAGES[i])
        end
        looked_up[key] = phrase(texts)
    end
    return looked_up[key]
end

return { untranslated = untranslated, globals = { LANGUAGES = LANGUAGES, phrase = phrase, tr = tr } }

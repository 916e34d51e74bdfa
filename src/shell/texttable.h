/*
 * Holds the program's language-dependent texts as one X-macro list of (row name, English,
 * Russian), and declares the lookups that read it. The list is expanded three times: here into the
 * TextRow enum, and in the source file into the TextTable pairs and the row-name strings. Adding
 * one X line therefore adds a row to all three in matching order, and kTextRowCount grows with it.
 * Callers pass a row and the current LanguageIndex from the settings to Text. The picture-name and
 * credit helpers choose between two fixed strings by the same language rule.
 */
#pragma once

#include <QString>
#include <array>
#include <cstdint>

namespace brix {

// Interface language: 0 English, 1 Russian. The settings own the current value; code passes it
// to the lookups below.
using LanguageIndex = std::uint8_t;
// Column 0, and the value every lookup falls back to. The settings start with it and write it as
// the digit '0' in the options line; the lookups read English for any value other than kRussian,
// so a stray byte value still shows English.
constexpr LanguageIndex kEnglish = 0;
// Column 1. The options dialog's language list maps only its row 1 to this value, and the settings
// file writes it as '1'; when reading, it accepts only '0' or '1' for the language.
constexpr LanguageIndex kRussian = 1;

// Every text that changes with the language, as (row name, English, Russian). Code names a row,
// never looks one up by its text. Grouped by the windows that use them.
// clang-format off
#define BRIX_TEXT_ROWS(X)                                                                          \
  /* Main window and splash */                                                                     \
  X(kBrixUpper, "BRIX", "БРИКСАНА")                                                               \
  X(kBrix, "Brix", "Бриксана")                                                                     \
  X(kNewGame, "New Game", "Новая игра")                                                            \
  X(kChampions, "Champions", "Чемпионы")                                                           \
  X(kOptions, "Options", "Настройки")                                                              \
  X(kAbout, "About", "О программе")                                                                \
  X(kExit, "Exit", "Выход")                                                                        \
  X(kHelp, "Help", "Помощь")                                                                       \
  /* Game driver and board panels */                                                               \
  X(kDraw, "Draw", "Ничья")                                                                        \
  X(kForecast, "Forecast:", "Прогноз:")                                                            \
  X(kPosition, "Position:", "Позиция:")                                                            \
  X(kYouWon, "You won!", "Вы выиграли!")                                                           \
  X(kYouLose, "You lose!", "Вы проиграли!")                                                        \
  X(kMoves, "Moves:", "Ходы:")                                                                     \
  X(kScore, "Score:", "Очки:")                                                                     \
  X(kCouldNotConnect, "Could not connect to server!", "Не удалось подключиться к серверу!")       \
  X(kRepeat, "Repeat?", "Повторить?")                                                              \
  X(kReallyNewGame, "Do you really want to start a new game?",                                     \
    "Вы действительно хотите начать новую игру?")                                                  \
  X(kYouGet, "You get", "Вы получаете")                                                            \
  /* Champions */                                                                                  \
  X(kCongratulations, "Congratulations!", "Поздравляем!")                                          \
  X(kCantWriteFile, "Can`t write file!", "Не могу записать файл!")                                 \
  X(kCantFindFile, "Can`t find file", "Не могу найти файл")                                        \
  X(kInvalidFile, "Invalid file", "Неверный файл")                                                 \
  X(kFile, "File", "Файл")                                                                         \
  X(kInvalidAttributes,                                                                            \
    "has invalid attributes!\n\rThe work of the programm would be incorrect!",                     \
    "имеет неверные атрибуты!\n\rРабота программы будет некорректной!")                            \
  /* About window */                                                                               \
  X(kAuthorTown, "Moscow, Russia", "Москва, Россия")                                               \
  X(kAuthorLabel, "Rights holder, idea and programming:",                                          \
    "Правообладатель, идея и программирование:")                                                   \
  X(kThanksFragments,                                                                              \
    "The program has been used by many graphics and sound fragments. "                             \
    "Many thanks to their authors.",                                                               \
    "В программе использовано много графических и звуковых фрагментов. "                           \
    "Большое спасибо их авторам.")                                                                 \
  X(kRightsHolder, "The Brix authors", "Авторы Бриксаны")                                          \
  X(kSpecialThanks, "Special thanks to:", "Особая благодарность:")                                 \
  X(kOfficialSite, "Official site:", "Официальный сайт:")                                          \
  X(kEMail, "E-Mail:", "Эл. почта:")                                                               \
  X(kProgrammingPhp, "Programming php:", "Программирование php:")                                  \
  X(kSecondProgrammer, "The Brix services team", "Команда сервисов Бриксаны")                      \
  /* Options dialog */                                                                             \
  X(kLanguage, "Language", "Язык")                                                                 \
  X(kEnglishName, "English", "Английский")                                                         \
  X(kRussianName, "Russian", "Русский")                                                            \
  X(kFirstMove, "First move", "Первый ход")                                                        \
  X(kInLine, "In line", "По-очереди")                                                              \
  X(kAlwaysPC, "Always PC", "Всегда PC")                                                           \
  X(kAlwaysMan, "Always Man", "Всегда человек")                                                    \
  X(kColorPC, "Color PC", "Цвет PC")                                                               \
  X(kYourColor, "Your Color", "Ваш цвет")                                                          \
  X(kRed, "Red", "Красный")                                                                        \
  X(kOrang, "Orang", "Оранжевый")                                                                  \
  X(kYellow, "Yellow", "Жёлтый")                                                                   \
  X(kGreen, "Green", "Зелёный")                                                                    \
  X(kAqua, "Aqua", "Голубой")                                                                      \
  X(kBlue, "Blue", "Синий")                                                                        \
  X(kViolet, "Violet", "Фиолетовый")                                                               \
  /* Notices of the icon buttons */                                                                \
  X(kGooglePlayUnavailable, "\"Brix\" on Google Play is temporarily unavailable!",                 \
    "\"Бриксана\" на Google Play временно недоступна!")                                            \
  X(kApkUnavailable, "\"Brix\" in Apk is temporarily unavailable!",                                \
    "\"Бриксана\" в формате Apk временно недоступна!")                                             \
  X(kTopTenUnavailable, "World Top Ten Tournament is temporarily unavailable!",                    \
    "Турнир World Top Ten временно недоступен!")                                                   \
  /* Account icon hints */                                                                         \
  X(kRatedGameOn, "There is a game on the rating!", "Идет игра на рейтинг!")                       \
  X(kGameNotRated, "The game is not on the rating!", "Игра не на рейтинг!")                        \
  X(kNotLoggedIn, "You are not logged in to your account!", "Вы не вошли в свой аккаунт!")         \
  /* World Top Ten windows */                                                                      \
  X(kCountryColon, "Country:", "Страна:")                                                          \
  X(kTownColon, "Town:", "Город:")                                                                 \
  X(kSexColon, "Sex:", "Пол:")                                                                     \
  X(kSend, "Send", "Отправить")                                                                    \
  X(kClose, "Close", "Закрыть")                                                                    \
  X(kEurope, "Europe", "Европа")                                                                   \
  X(kAsia, "Asia", "Азия")                                                                         \
  X(kNorthAmerica, "North America", "Северная Америка")                                            \
  X(kSouthAmerica, "South America", "Южная Америка")                                               \
  X(kOceania, "Oceania", "Океания")                                                                \
  X(kAfrica, "Africa", "Африка")                                                                   \
  X(kMale, "Male", "Мужской")                                                                      \
  X(kFemale, "Female", "Женский")                                                                  \
  X(kAllGames, "All games:", "Всего игр:")                                                         \
  X(kUnableToWriteResult, "Unable to write the result of the game!",                               \
    "Не удалось записать результат игры!")                                                         \
  X(kYourScore, "Your score:", "Ваш счёт:")                                                        \
  X(kYourPlace, "Your place:", "Ваше место:")                                                      \
  X(kOn, " on ", " на ")                                                                           \
  /* World statistics window */                                                                    \
  X(kStatistics, "Statistics", "Статистика")                                                       \
  X(kNumberOfStarts, "Number of starts", "Число запусков")                                         \
  X(kNumberOfUniqueStarts, "Number of unique starts", "Число уникальных запусков")                 \
  X(kLikes, "Likes", "Лайки")                                                                      \
  X(kLastLike, "Last Like", "Последний лайк")                                                      \
  X(kStartedGames, "Started games", "Начатые игры")                                                \
  X(kComputerLost, "Computer lost", "Компьютер проиграл")                                          \
  X(kComputerWins, "Computer wins", "Компьютер выиграл")                                           \
  X(kStatSinceVersion, "This statistic is maintained since version 1.2",                           \
    "Эта статистика ведётся с версии 1.2")                                                         \
  X(kILikeThisGame, "I like this game!", "Мне нравится эта игра!")                                 \
  X(kStatNick, "Nick", "Ник")                                                                      \
  /* Account window */                                                                             \
  X(kPayComment, "Add a comment when you pay, simply by inserting it from the clipboard!",         \
    "При оплате добавьте комментарий, просто вставив его из буфера обмена!")                       \
  X(kClub, "CLUB \"ZANTOR GAMES\"", "КЛУБ \"ЗАНТОРА ИГР\"")                                        \
  X(kMyAccount, "My account", "Мой аккаунт")                                                       \
  X(kMyResults, "My results", "Мои результаты")                                                    \
  X(kLoginToAccount, "Login to account", "Вход в аккаунт")                                         \
  X(kSignOut, "Sign out", "Выйти")                                                                 \
  X(kYourAccountInformation, "Your account information", "Информация о вашем аккаунте")            \
  X(kNick, "Nick", "Ник")                                                                          \
  X(kPassword, "Password", "Пароль")                                                               \
  X(kCountry, "Country", "Страна")                                                                 \
  X(kCity, "City", "Город")                                                                        \
  X(kSex, "Sex", "Пол")                                                                            \
  X(kRegistration, "Registration", "Регистрация")                                                  \
  X(kHidePassword, "Hide password", "Скрыть пароль")                                               \
  X(kPlayGlobalRating, "Play global rating", "Играть на общий рейтинг")                            \
  X(kClubMembers, "Club members: ", "Членов клуба: ")                                              \
  X(kAccountCreated, "Your account has been successfully created!",                                \
    "Ваш аккаунт успешно создан!")                                                                 \
  X(kNickTaken, "The club already has a player with the same Nick!",                               \
    "В клубе уже есть игрок с таким ником!")                                                       \
  X(kCouldNotCreateAccount, "Could not create account!", "Не удалось создать аккаунт!")            \
  X(kLoginFailed, "Login failed!", "Не удалось войти!")                                            \
  X(kInfoAboutGames, "Information about your games", "Информация о ваших играх")                   \
  X(kGame, "Game", "Игра")                                                                         \
  X(kPlayer, "Player", "Игрок")                                                                    \
  X(kRating, "Rating", "Рейтинг")                                                                  \
  X(kPlace, "Place", "Место")                                                                      \
  X(kPlayedGames, "Played games", "Сыграно игр")                                                   \
  X(kMyBestScore, "My best score", "Мой лучший счёт")                                              \
  X(kTop10Rated, "Top 10 best rated players", "10 лучших игроков по рейтингу")                     \
  X(kCreateAccount, "Create an account", "Создать аккаунт")                                        \
  X(kSave, "Save", "Сохранить")                                                                    \
  X(kDelete, "Delete", "Удалить")                                                                  \
  X(kVoks, "Voks", "Воков")                                                                        \
  X(kTransfer, "Transfer", "Перевести")                                                            \
  X(kRefill, "Refill", "Пополнить")                                                                \
  X(kPaymentCredited, "In case of payment, Voks will be credited to the account within 24 hours.", \
    "После оплаты Воки поступят на счёт в течение 24 часов.")                                      \
  X(kReallyTransfer, "Do you really want to transfer to a club member",                            \
    "Вы действительно хотите сделать перевод члену клуба")                                         \
  X(kTransferSuccessful, "Transfer is successful!", "Перевод выполнен!")                           \
  X(kNotEnoughVoks, "You do not have enough Voks to transfer!",                                    \
    "У вас недостаточно Воков для перевода!")                                                      \
  X(kEmptyTransfer, "I can not make an empty transfer!", "Не могу сделать пустой перевод!")        \
  X(kNoSuchMember, "There is no club member with that nick!", "В клубе нет игрока с таким ником!") \
  X(kAddVoks, "Add Voks to Your account", "Пополнить счёт Воков")                                  \
  X(kTransferVoks, "Transfer Voks", "Перевод Воков")                                               \
  X(kTransferAmount, "Transfer amount", "Сумма перевода")                                          \
  X(kTransferNick, "Nick of the club member you want to transfer to",                              \
    "Ник члена клуба, которому вы хотите сделать перевод")                                         \
  X(kAboutMe, "About me", "Обо мне")                                                               \
  X(kChairman, "The chairman", "Председатель")                                                     \
  X(kRefresh, "Refresh", "Обновить")                                                               \
  X(kCopiedToClipboard, "Copied to clipboard!", "Скопировано в буфер обмена!")                     \
  X(kChairmanOfClub, "Chairman of the club \"ZANTOR OF GAMES\" on the game",                       \
    "Председатель клуба \"ЗАНТОРА ИГР\" по игре")                                                  \
  /* Profile window */                                                                             \
  X(kYourName, "Your name", "Ваше имя")                                                            \
  X(kYourLastName, "Your last name", "Ваша фамилия")                                               \
  X(kBriefInfo, "Brief information about you", "Коротко о себе")                                   \
  X(kYourPhone, "Your phone number", "Ваш номер телефона")                                         \
  X(kYourEMail, "Your e-mail", "Ваш e-mail")                                                       \
  X(kYourWebSite, "Your web site", "Ваш сайт")                                                     \
  X(kYourSkype, "Your skype", "Ваш Skype")                                                         \
  X(kYourOK, "Your OK", "Ваш OK")                                                                  \
  X(kYourVK, "Your VK", "Ваш VK")                                                                  \
  X(kYourTelegram, "Your Telegram", "Ваш Telegram")                                                \
  X(kYourFacebook, "Your Facebook", "Ваш Facebook")                                                \
  X(kYourTwitter, "Your Twitter", "Ваш Twitter")                                                   \
  X(kYourInstagramm, "Your Instagramm", "Ваш Instagram")                                           \
  X(kYourYouTube, "Your YouTube", "Ваш YouTube")                                                   \
  X(kPhotoFormat, "The photo must be in jpg format 200x250 pixels in size!",                       \
    "Фотография должна быть в формате jpg размером 200x250 пикселей!")                             \
  X(kPhotoUploadFailed, "Failed to upload photo to server!", "Не удалось загрузить фото на сервер!") \
  X(kInfoVisible, "This information may be visible to other club members.",                       \
    "Эта информация может быть видна другим членам клуба.")                                        \
  X(kUpdateInfo, "Update info", "Обновить информацию")                                             \
  X(kRefreshPhoto, "Refresh photo", "Обновить фото")
// clang-format on

enum TextRow : int {
// Expands each row to its name alone, so the enumerators are numbered 0, 1, 2 ... in list order
// and index TextTable directly. kTextRowCount, placed after the last row, is the number of rows,
// the size of the table, and the bound that Text and TextRowName check. Example: kBrixUpper is 0,
// kBrix is 1 and kNewGame is 2. Inserting or moving a row renumbers every row after it, so code
// must name rows and never store their numbers.
#define BRIX_TEXT_ROW_NAME(name, en, ru) name,
  // The options dialog lists kInLine, kAlwaysPC and kAlwaysMan for first-move modes 1 to 3, and
  // kRed to kViolet for colour numbers 1 to 7, in its own arrays, so their position in this list
  // may change freely. Some rows share a text, such as kNick and kStatNick, yet stay separate
  // rows, so either can change alone. A few texts carry their own line breaks (kInvalidAttributes)
  // or leading and trailing spaces (kOn, kClubMembers), which matter when callers join them with
  // other text.
  BRIX_TEXT_ROWS(BRIX_TEXT_ROW_NAME)
#undef BRIX_TEXT_ROW_NAME
      kTextRowCount
};

// Column 0 English, column 1 Russian, UTF-8.
extern const std::array<std::array<const char*, 2>, kTextRowCount> TextTable;

// The text of a row in a language; a language index other than 0 or 1 reads English.
QString Text(TextRow row, LanguageIndex language);
// The row's name in code ("kNewGame"), for test messages.
const char* TextRowName(TextRow row);

// Pairs kept beside the table, indexed the same way.
QString ReleaseDate(LanguageIndex language);   // "2 May, 2020" / "2 Мая, 2020"
// Like the other helpers, it returns the Russian string only for kRussian and the English one for
// any other value.
QString AuthorCredit(LanguageIndex language);  // the credit line of the splash
// Texts that are the same in both languages.
inline constexpr const char* kVersionText = "V 1.4";

// The language pictures: the main window's caption (400 x 60) and the options dialog's flag
// (192 x 192).
QString CaptionPictureName(LanguageIndex language);  // "CAPTION_ENG" / "CAPTION_RUS"
// Returns a resource name for Resources::picture. The options dialog's applyLanguage draws this
// flag into its 192 by 192 picture box, so switching the language swaps the flag at once.
QString FlagPictureName(LanguageIndex language);     // "Flag_Eng" / "Flag_Rus"

}  // namespace brix

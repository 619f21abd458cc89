#pragma once

#include <optional>
#include <string>
#include <string_view>

// The statutory minimum pay of trainees (Mindestausbildungsvergütung, § 17 BBiG). Trainees are
// exempt from the minimum wage (§ 22 (3) MiLoG); this takes its place unless a collective
// agreement sets the pay (§ 17 (3) BBiG).
namespace calc {

// The years of the start of training whose amounts are published.
constexpr int kFirstTraineePayYear = 2020;
constexpr int kLastTraineePayYear = 2026;

// The monthly minimum in whole euros for training begun in the year (ausbildungsbeginn) in its
// training year 1 … 4: the first year's amount of the start year, +18 %, +35 % and +40 % in the
// years 2 to 4, rounded to whole euros as published. None for a start before 2020 (no statutory
// minimum), after kLastTraineePayYear (not yet published) or a training year outside 1 … 4.
std::optional<int> traineeMinimumPay(int ausbildungsbeginn, int ausbildungsjahr);

// "Unter der Mindestvergütung für Auszubildende von 805,00 € (2. Ausbildungsjahr, Beginn 2025,
// § 17 BBiG)" (UTF-8) while the monthly gross wage (read leniently) is above 0 and below the
// minimum; the empty text otherwise, with pay by a collective agreement (tarifvertrag) and where
// no minimum is known.
std::string traineePayHint(std::string_view bruttolohn, int ausbildungsbeginn, int ausbildungsjahr,
                           bool tarifvertrag);

} // namespace calc

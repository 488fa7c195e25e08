/*
 * Holds the failure texts that the evaluator, the built-in functions and variable-reference
 * parsing report, each as a pair of English and French text. Each entry is an inline constexpr
 * Detail whose views point at string literals, so the texts last for the whole run and entries are
 * passed by reference. A caller picks the text for the current language with in(). Some texts end
 * in ": " so that a name or an expression can be appended after them.
 */
#pragma once
// Failure details of the evaluator and of variable references, English and
// French. The texts are Latin-1 bytes, like every text of the runtime.
#include <string_view>

namespace zx {

struct Detail {
    std::string_view english;
    std::string_view french;
    // Language 2 selects the French text; every other value, an unknown one included, gives
    // English.
    std::string_view in(int language) const { return language == 2 ? french : english; }
};

namespace details {

inline constexpr Detail BadCharacter{"Sequence Error, Bad Character",
    "Erreur dans la Sequence Error, Mauvais Caract\xE8re"};
inline constexpr Detail DivisionError{"Error When Dividing",
    "Erreur Pendant la Division"};
inline constexpr Detail IndexOverflow{"Index Overflow",
    "D\xE9passement d'Indice"};
inline constexpr Detail NotBetweenMinusOneAndOne{"Number Not Between -1 and 1",
    "Nombre Non Compris entre -1 et 1"};
// The generic failure: a non-finite result of a logarithm or of POWER, a text that VAL rejects,
// INSERT$ or STRING$ past the length limit, and BIN$ or HEX$ with a whole number too large.
inline constexpr Detail ErrorInFunction{"Error in Function",
    "Erreur dans une Fonction"};
// LOG, LOG10 and LOG2 each have their own detail, which logarithm() receives from the table of
// numeric bodies.
inline constexpr Detail LogNotPositive{"LOG(number<=0) is not possible",
    "LOG(nombre<=0) n'est pas possible"};
inline constexpr Detail Log10NotPositive{"LOG10(number<=0) is not possible",
    "LOG10(nombre<=0) n'est pas possible"};
inline constexpr Detail Log2NotPositive{"LOG2(number<=0) is not possible",
    "LOG2(nombre<=0) n'est pas possible"};
// Used by RND, MID$, INSERT$ and STRING$ for a zero or negative value, and by SQR for a negative
// one.
inline constexpr Detail NegativeOrZeroValue{"Function Call With Negative or Zero Value",
    "Appel Interdit d'une Fonction avec Valeur N\xE9gative ou Nulle"};
// LEFT$ and RIGHT$ report this for a negative count, and CHR$ for a negative code.
inline constexpr Detail NegativeValue{"Function Call With Negative Value",
    "Appel Interdit d'une Fonction avec Valeur N\xE9gative"};
inline constexpr Detail GreaterThan255{"Function Call With Value Greater Than 255",
    "Appel Interdit d'une Fonction avec Valeur Sup\xE9rieure \xE0 255"};
// STRING$ reports this when its second argument is not exactly one byte long.
inline constexpr Detail InvalidCharacter{"Function Call With Invalid Character",
    "Appel d'une Fonction avec Caract\xE8re Invalide"};
inline constexpr Detail NotAvailableYet{"Function Not Available Yet: ",
    "Fonction Pas Encore Disponible : "};
inline constexpr Detail ObjectOutOfRange{"OBJECT Number Out Of Range",
    "Num\xE9ro d'OBJET Hors Limites"};
inline constexpr Detail ObjectDoesNotExist{"OBJECT Does Not Exist (Not Created)",
    "L'OBJET N'existe Pas (Pas Cr\xE9\xE9)"};
inline constexpr Detail FunctionNotForKind{"Not Successful Function For This Kind of OBJECT",
    "Fonction Non Applicable Pour Ce Type d'OBJET"};
inline constexpr Detail Object3DOutOfRange{"3D OBJECT Number Out Of Range",
    "Num\xE9ro d'OBJET 3D Hors Limites"};
inline constexpr Detail Object3DDoesNotExist{"3D OBJECT Does Not Exist (Not Created)",
    "L'OBJET 3D N'existe Pas (Pas Cr\xE9\xE9)"};
inline constexpr Detail SpriteOutOfRange{"SPRITE Number Out Of Range",
    "Num\xE9ro de SPRITE Hors Limites"};
inline constexpr Detail SpriteDoesNotExist{"SPRITE Does Not Exist (Not Created)",
    "Le SPRITE n'existe Pas (Pas Cr\xE9\xE9)"};
inline constexpr Detail FileOutOfRange{"FILE Number Out Of Range",
    "Num\xE9ro de FICHIER Hors Limites"};
// The literal is split after the escape because a hex escape takes in every hex digit that follows
// it, and "fini" begins with one.
inline constexpr Detail FileNotDefined{"FILE Number Not Defined",
    "Num\xE9ro de FICHIER Non D\xE9" "fini"};
inline constexpr Detail ParallelPortNotOn{"Parallel Port is not ON",
    "Le Port Parall\xE8le N'Est Pas Ouvert"};
inline constexpr Detail PortOutOfRange{"PORT Number Out Of Range",
    "Num\xE9ro de PORT Hors Limites"};
// Split for the same reason: an "e" right after the escape would be read as part of it.
inline constexpr Detail NoDllLoaded{"No DLL loaded",
    "Pas de DLL charg\xE9" "e"};
inline constexpr Detail ExcelNotRunning{"Excel Not Running",
    "Excel Non D\xE9marr\xE9"};
inline constexpr Detail NoFileOpened{"No FILE Opened",
    "Aucun FICHIER Ouvert"};
inline constexpr Detail UseFileFindFirst{"Use FILE_FIND_FIRST$ before FILE_FIND_NEXT$",
    "Utiliser FILE_FIND_FIRST$ avant FILE_FIND_NEXT$"};
inline constexpr Detail TargetIllegalName{"Illegal Variable Name",
    "Non de Variable Incorrect"};
// Split twice for the same reason: both "c" and "e" are hex digits.
inline constexpr Detail TargetNotDefined{"Not Defined Variable (DIM)",
    "Variable Non D\xE9" "clar\xE9" "e (DIM)"};
inline constexpr Detail TargetBadExpression{"Not Correct Expression : ",
    "Expression Incorrecte : "};
inline constexpr Detail TargetIndexOutOfRange{"Array Index OverFlow Or UnderFlow",
    "Indice de Tableau Hors Limites"};
inline constexpr Detail TargetBadIndexList{"Not Correct Expression in Variable Index of Array",
    "Expression Incorrecte dans une Variable Indexant un Tableau"};

}  // namespace details
}  // namespace zx

// bench_generate: two realistic Spanish lists for the benchmarks, the same
// bytes for the same seed on every machine.
//
//   bench_generate <dir> [lines] [seed]
//   bench_generate --words <word list> <dir> [lines] [seed]
//
// Writes <dir>/list1.txt and <dir>/list2.txt (UTF-8, LF after every line);
// with --words, <dir>/words1.txt and <dir>/words2.txt, whose lines are the
// words of a dictionary (one a line, such as /usr/share/dict/spanish) in
// their own letter case, in others, and some without their accents.
// Lines are words, phrases, names, addresses and catalogue entries in mixed
// case with á é í ó ú ñ ü; each list repeats some of its own lines (some in
// another case); about 30% of list 2 are lines of list 1, a third of those in
// another letter case; a few lines of list 2 are lines of list 1 without their
// accents (not equal under the collator), a few lines are blank or end in a space.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include "platform/TextCodec.h"

namespace {

// Our own generator and ranges: std distributions differ between libraries.
class Random {
  public:
    // Equal seeds give equal sequences; the state is all that passes between calls.
    explicit Random(uint64_t seed) : state_(seed) {}
    // Each call steps the state by a fixed increment and mixes it, so every draw made or skipped
    // shifts all later ones, and with them the generated bytes.
    uint64_t next() { // splitmix64
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // n must be above zero; the tables here are all non-empty, and readWords refuses an empty word
    // list.
    size_t below(size_t n) { return static_cast<size_t>(next() % n); }
    // The top 53 bits scaled by 2^-53 give a value in [0, 1); chance(0.3) holds for about three
    // draws in ten, and chance(0) never does.
    bool chance(double p) { return static_cast<double>(next() >> 11) * 0x1.0p-53 < p; }
    // The reference points into v, which must outlive its use.
    template <class T> const T& pick(const std::vector<T>& v) { return v[below(v.size())]; }

  private:
    uint64_t state_;
};

// Word tables for freshLine. pick is uniform over each table, and their contents and order feed
// the output, so any edit changes the lists produced for every seed.
const std::vector<std::string> nouns = {
    "árbol",       "camión",      "niño",        "niña",         "pingüino",     "acción",
    "corazón",     "música",      "teléfono",    "cigüeña",      "año",          "jamón",
    "ratón",       "canción",     "lápiz",       "montaña",      "señor",        "señora",
    "mañana",      "sueño",       "cumpleaños",  "vergüenza",    "pequeñez",     "ciudad",
    "estación",    "avión",       "café",        "azúcar",       "limón",        "melón",
    "plátano",     "manzana",     "naranja",     "pimiento",     "cebolla",      "lechuga",
    "tomate",      "zanahoria",   "calabacín",   "berenjena",    "espárrago",    "champiñón",
    "pan",         "queso",       "aceite",      "vinagre",      "sal",          "harina",
    "leche",       "mantequilla", "huevo",       "pollo",        "cordero",      "atún",
    "salmón",      "bacalao",     "merluza",     "gamba",        "mejillón",     "calamar",
    "mesa",        "silla",       "sofá",        "lámpara",      "armario",      "estantería",
    "cajón",       "colchón",     "almohada",    "sábana",       "toalla",       "jabón",
    "champú",      "cepillo",     "peine",       "espejo",       "ventana",      "puerta",
    "balcón",      "jardín",      "patio",       "tejado",       "sótano",       "ascensor",
    "escalera",    "habitación",  "salón",       "cocina",       "baño",         "oficina",
    "ordenador",   "ratón",       "teclado",     "pantalla",     "impresora",    "cámara",
    "batería",     "cargador",    "cable",       "enchufe",      "bombilla",     "interruptor",
    "libro",       "cuaderno",    "bolígrafo",   "regla",        "goma",         "mochila",
    "camisa",      "pantalón",    "falda",       "vestido",      "chaqueta",     "abrigo",
    "zapato",      "calcetín",    "bufanda",     "guante",       "sombrero",     "cinturón",
    "perro",       "gato",        "caballo",     "vaca",         "oveja",        "cerdo",
    "águila",      "búho",        "halcón",      "pájaro",       "pez",          "tiburón",
    "delfín",      "ballena",     "tortuga",     "serpiente",    "león",         "tigre",
    "río",         "mar",         "océano",      "lago",         "playa",        "isla",
    "volcán",      "desierto",    "bosque",      "selva",        "valle",        "colina",
    "invierno",    "otoño",       "primavera",   "verano",       "día",          "noche",
    "semana",      "mes",         "siglo",       "época",        "región",       "país",
    "nación",      "educación",   "información", "comunicación", "organización", "situación",
    "decisión",    "opinión",     "razón",       "relación",     "atención",     "dirección",
    "policía",     "médico",      "enfermera",   "profesor",     "alumno",       "ingeniero",
    "mecánico",    "panadero",    "carnicero",   "pescadero",    "fontanero",    "electricista",
    "crédito",     "débito",      "préstamo",    "factura",      "recibo",       "albarán",
    "presupuesto", "pedido",      "envío",       "devolución",   "garantía",     "reparación",
    "vehículo",    "bicicleta",   "motocicleta", "autobús",      "tren",         "metro",
    "camino",      "carretera",   "autopista",   "puente",       "túnel",        "glorieta",
};

const std::vector<std::string> adjectives = {
    "rojo",      "azul",      "verde",     "amarillo",  "blanco",     "negro",   "gris",
    "marrón",    "rosa",      "grande",    "pequeño",   "mediano",    "alto",    "bajo",
    "largo",     "corto",     "ancho",     "estrecho",  "nuevo",      "viejo",   "antiguo",
    "moderno",   "rápido",    "lento",     "fácil",     "difícil",    "útil",    "inútil",
    "único",     "práctico",  "económico", "eléctrico", "automático", "clásico", "básico",
    "rústico",   "ecológico", "orgánico",  "típico",    "común",      "público", "privado",
    "caliente",  "frío",      "templado",  "húmedo",    "seco",       "dulce",   "salado",
    "amargo",    "ácido",     "fresco",    "maduro",    "crudo",      "cocido",  "asado",
    "bilingüe",  "ambiguo",   "pingüe",    "español",   "francés",    "alemán",  "inglés",
    "portugués", "japonés",   "andaluz",   "catalán",   "gallego",    "vasco",   "aragonés",
};

const std::vector<std::string> verbs = {
    "come",   "bebe",    "compra",  "vende",  "busca",   "encuentra", "pierde",  "lleva",
    "trae",   "mira",    "ve",      "oye",    "escucha", "lee",       "escribe", "dibuja",
    "pinta",  "arregla", "rompe",   "limpia", "guarda",  "envía",     "recibe",  "paga",
    "cobra",  "pide",    "prepara", "cocina", "corta",   "lava",      "plancha", "abre",
    "cierra", "empuja",  "conduce", "aparca", "reparte", "devuelve",  "cambia",  "elige",
};

const std::vector<std::string> adverbs = {
    "hoy",      "mañana",  "ayer",        "después",    "también",     "aquí",         "allí",
    "así",      "más",     "quizás",      "todavía",    "jamás",       "ya",           "pronto",
    "despacio", "deprisa", "rápidamente", "fácilmente", "últimamente", "según parece",
};

const std::vector<std::string> firstNames = {
    "José",    "María",      "Inés",     "Jesús",       "Ramón",     "Begoña",    "Íñigo",
    "Ángel",   "Óscar",      "Úrsula",   "Sofía",       "Lucía",     "Martín",    "Rubén",
    "Raúl",    "Andrés",     "Adrián",   "Iván",        "Joaquín",   "Sebastián", "Nicolás",
    "Tomás",   "Víctor",     "Héctor",   "Álvaro",      "Ana",       "Carmen",    "Pilar",
    "Dolores", "Concepción", "Rocío",    "Mónica",      "Verónica",  "Bárbara",   "Débora",
    "Noemí",   "Zoé",        "Elías",    "Matías",      "Simón",     "Germán",    "Fermín",
    "Agustín", "Valentín",   "Benjamín", "Julián",      "Cristóbal", "Gonzalo",   "Pablo",
    "Laura",   "Marta",      "Elena",    "Paula",       "Irene",     "Nuria",     "Ainhoa",
    "Maite",   "Leire",      "Asunción", "Encarnación",
};

const std::vector<std::string> surnames = {
    "García",    "Martínez", "López",     "Sánchez",  "Pérez",     "Gómez",     "Martín",
    "Jiménez",   "Ruiz",     "Hernández", "Díaz",     "Moreno",    "Muñoz",     "Álvarez",
    "Romero",    "Alonso",   "Gutiérrez", "Navarro",  "Torres",    "Domínguez", "Vázquez",
    "Ramos",     "Gil",      "Ramírez",   "Serrano",  "Blanco",    "Suárez",    "Molina",
    "Morales",   "Ortega",   "Delgado",   "Castro",   "Ortiz",     "Rubio",     "Marín",
    "Sanz",      "Núñez",    "Iglesias",  "Medina",   "Garrido",   "Cortés",    "Castillo",
    "Santos",    "Lozano",   "Guerrero",  "Cano",     "Prieto",    "Méndez",    "Cruz",
    "Calvo",     "Gallego",  "Vidal",     "León",     "Márquez",   "Herrera",   "Peña",
    "Flores",    "Cabrera",  "Campos",    "Vega",     "Fuentes",   "Carrasco",  "Díez",
    "Caballero", "Reyes",    "Nieto",     "Aguilar",  "Pascual",   "Santana",   "Herrero",
    "Montero",   "Lorenzo",  "Hidalgo",   "Giménez",  "Ibáñez",    "Ferrer",    "Durán",
    "Santiago",  "Benítez",  "Mora",      "Vicente",  "Vargas",    "Arias",     "Carmona",
    "Crespo",    "Román",    "Pastor",    "Soto",     "Sáez",      "Velasco",   "Moya",
    "Soler",     "Parra",    "Esteban",   "Bravo",    "Gallardo",  "Rojas",     "Echeverría",
    "Argüelles", "Ordóñez",  "Peñalver",  "Bermúdez", "Maldonado", "Zúñiga",
};

const std::vector<std::string> cities = {
    "Madrid",    "Barcelona",   "Valencia", "Sevilla",       "Zaragoza",  "Málaga",
    "Murcia",    "Palma",       "Bilbao",   "Alicante",      "Córdoba",   "Valladolid",
    "Vigo",      "Gijón",       "Granada",  "Elche",         "Oviedo",    "Cartagena",
    "Jerez",     "Pamplona",    "Almería",  "San Sebastián", "Santander", "Burgos",
    "Castellón", "Albacete",    "Logroño",  "Badajoz",       "Salamanca", "Huelva",
    "Lleida",    "Tarragona",   "León",     "Cádiz",         "Jaén",      "Ourense",
    "Lugo",      "Cáceres",     "Girona",   "Guadalajara",   "Toledo",    "Pontevedra",
    "Palencia",  "Ciudad Real", "Zamora",   "Ávila",         "Cuenca",    "Huesca",
    "Segovia",   "Soria",       "Teruel",   "A Coruña",      "Móstoles",  "Alcalá de Henares",
    "Getafe",    "Leganés",
};

// The abbreviated kinds put '.' and '/' into address lines.
const std::vector<std::string> streetKinds = {"Calle",  "Avenida", "Avda.",    "Plaza", "Paseo",
                                              "Camino", "Ronda",   "Travesía", "C/"};

const std::vector<std::string> floors = {"1º A", "2º B",  "3º izda.",  "4º dcha.",
                                         "bajo", "ático", "1ª planta", "entresuelo"};

const std::vector<std::string> articles = {"el", "la", "un",   "una",  "los",   "las",    "mi",
                                           "tu", "su", "este", "esta", "aquel", "nuestro"};

// Case changes for Spanish text: ASCII and Latin-1 letters (á é í ó ú ñ ü and
// their capitals differ by 0x20 there, as in ASCII).
enum class Case { Lower, Upper, Title, Sentence };

// Decodes UTF-8 by its lead byte alone: below 0x80 one byte, below 0xE0 two, otherwise three.
// Continuation bytes are not checked, so the input must be well-formed, with no character longer
// than three bytes.
std::vector<uint32_t> codePoints(const std::string& s) {
    std::vector<uint32_t> cps;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        if (c < 0x80) {
            cps.push_back(c);
            i += 1;
        } else if (c < 0xE0) {
            cps.push_back(((c & 0x1Fu) << 6) | (static_cast<unsigned char>(s[i + 1]) & 0x3Fu));
            i += 2;
        } else {
            cps.push_back(((c & 0x0Fu) << 12) |
                          ((static_cast<unsigned char>(s[i + 1]) & 0x3Fu) << 6) |
                          (static_cast<unsigned char>(s[i + 2]) & 0x3Fu));
            i += 3;
        }
    }
    return cps;
}

// Capitals sit below 0xDF and small letters above it; 0xDF itself is in the range, but neither
// lower nor upper changes it.
bool isLatin1Letter(uint32_t cp) {
    return cp >= 0xC0 && cp <= 0xFE && cp != 0xD7 && cp != 0xF7;
}
// Adding 0x20 maps 'A' (0x41) to 0x61 and 0xD1 to 0xF1; code points from 0x100 up come back
// unchanged.
uint32_t lower(uint32_t cp) {
    if ((cp >= 'A' && cp <= 'Z') || (isLatin1Letter(cp) && cp < 0xDF))
        return cp + 0x20;
    return cp;
}
// The inverse: 0xF1 becomes 0xD1, and 0xFF lies outside isLatin1Letter and stays.
uint32_t upper(uint32_t cp) {
    if ((cp >= 'a' && cp <= 'z') || (isLatin1Letter(cp) && cp > 0xDF))
        return cp - 0x20;
    return cp;
}
bool isLetter(uint32_t cp) {
    return (cp >= 'a' && cp <= 'z') || (cp >= 'A' && cp <= 'Z') || isLatin1Letter(cp);
}

// Title raises the first code point and each one after a space, and lowers the rest. Sentence
// raises only the first letter and leaves every other code point as it is, so "1º a" becomes "1º
// A" and "ref. 5" becomes "Ref. 5".
std::string withCase(const std::string& s, Case c) {
    std::string out;
    out.reserve(s.size());
    bool wordStart = true;
    bool first = true;
    for (uint32_t cp : codePoints(s)) {
        uint32_t mapped = cp;
        switch (c) {
        case Case::Lower:
            mapped = lower(cp);
            break;
        case Case::Upper:
            mapped = upper(cp);
            break;
        case Case::Title:
            mapped = wordStart ? upper(cp) : lower(cp);
            break;
        case Case::Sentence:
            mapped = first && isLetter(cp) ? upper(cp) : cp;
            break;
        }
        // first is cleared only after mapping, so the first letter itself is still raised.
        if (isLetter(cp))
            first = false;
        // Only a space, judged on the original code point, starts a word: in Title, "c/mayor"
        // becomes "C/mayor" and "a-b" becomes "A-b".
        wordStart = cp == ' ';
        platform::appendCodePoint(mapped, out);
    }
    return out;
}

// Two code points map to 'u' and two to 'U', and each other listed one maps to the ASCII letter
// shown. Everything else passes through, so a line with none of them comes back equal to its
// input.
std::string withoutAccents(const std::string& s) {
    std::string out;
    for (uint32_t cp : codePoints(s)) {
        switch (cp) {
        case 0xE1:
            cp = 'a';
            break;
        case 0xE9:
            cp = 'e';
            break;
        case 0xED:
            cp = 'i';
            break;
        case 0xF3:
            cp = 'o';
            break;
        case 0xFA:
        case 0xFC:
            cp = 'u';
            break;
        case 0xF1:
            cp = 'n';
            break;
        case 0xC1:
            cp = 'A';
            break;
        case 0xC9:
            cp = 'E';
            break;
        case 0xCD:
            cp = 'I';
            break;
        case 0xD3:
            cp = 'O';
            break;
        case 0xDA:
        case 0xDC:
            cp = 'U';
            break;
        case 0xD1:
            cp = 'N';
            break;
        default:
            break;
        }
        platform::appendCodePoint(cp, out);
    }
    return out;
}

// Another letter case of the same line (what a user gets from a second source).
std::string recased(const std::string& s, Random& rnd) {
    // Sentence is left out, since it changes at most one letter.
    static const Case cases[] = {Case::Lower, Case::Upper, Case::Title};
    std::string out = withCase(s, cases[rnd.below(3)]);
    // A pick that changes nothing falls back: "ABC" drawn as Upper equals its upper form, so it
    // becomes "abc". A line with no letters, such as "123", stays as it is.
    if (out == s)
        out = withCase(s, out == withCase(s, Case::Upper) ? Case::Lower : Case::Upper);
    return out;
}

// From 1 to below inclusive: number(rnd, 200) gives 1 to 200.
std::string number(Random& rnd, size_t below) {
    return std::to_string(1 + rnd.below(below));
}

std::string freshLine(Random& rnd) {
    // Kinds by share in each hundred: 3 single words, 25 sentences, 20 noun phrases, 20 people, 16
    // addresses and 16 catalogue entries.
    const size_t kind = rnd.below(100);
    std::string line;
    if (kind < 3) { // a single word
        line = rnd.chance(0.7) ? rnd.pick(nouns) : rnd.pick(adjectives);
    } else if (kind < 28) { // a sentence
        line = rnd.pick(articles) + " " + rnd.pick(nouns) + " " + rnd.pick(adjectives) + " " +
               rnd.pick(verbs) + " " + rnd.pick(articles) + " " + rnd.pick(nouns);
        // Half the sentences end in an adverb, some of them two words such as "según parece".
        if (rnd.chance(0.5))
            line += " " + rnd.pick(adverbs);
    } else if (kind < 48) { // a noun phrase
        line = rnd.pick(nouns) + " de " + rnd.pick(nouns) + " " + rnd.pick(adjectives);
        if (rnd.chance(0.3))
            line += " y " + rnd.pick(nouns);
    } else if (kind < 68) { // a person
        line = rnd.pick(firstNames) + " " + rnd.pick(surnames) + " " + rnd.pick(surnames);
        if (rnd.chance(0.25))
            line += ", " + rnd.pick(cities);
    } else if (kind < 84) { // an address
        // Shaped like "Calle del puente rojo 12, 2º B, 28412 Murcia": a street of a name or of
        // "del" with a noun and adjective, then a house number from 1 to 200, a floor in four
        // lines of ten, and then a number and a city.
        line = rnd.pick(streetKinds) + " " +
               (rnd.chance(0.5) ? rnd.pick(firstNames) + " " + rnd.pick(surnames)
                                : "del " + rnd.pick(nouns) + " " + rnd.pick(adjectives)) +
               " " + number(rnd, 200);
        if (rnd.chance(0.4))
            line += ", " + rnd.pick(floors);
        // The number runs from 1000 to 51999 and is not padded to five digits.
        line += ", " + std::to_string(1000 + rnd.below(51000)) + " " + rnd.pick(cities);
    } else { // a catalogue entry
        // References run from 10000 to 99999, so they always have five digits; quantities run from
        // 1 to 50.
        line = "Ref. " + std::to_string(10000 + rnd.below(90000)) + " - " + rnd.pick(nouns) + " " +
               rnd.pick(adjectives) + " " + number(rnd, 50) + " ud.";
    }
    // Only the first letter is raised: "la mesa roja come un pan" becomes "La mesa roja come un
    // pan"; names and cities keep their capitals.
    return withCase(line, Case::Sentence);
}

// A dictionary word as a list holds it: its own case, changed below, and one in
// ten without its accents, which is another line for the collator.
std::string dictionaryLine(const std::vector<std::string>& words, Random& rnd) {
    const std::string& word = rnd.pick(words);
    // pick draws before chance, and that order is part of what a seed produces.
    return rnd.chance(0.1) ? withoutAccents(word) : word;
}

// A realistic list of count lines made of fresh lines; repeats some of its own
// lines.
std::vector<std::string> makeList(size_t count, Random& rnd,
                                  const std::vector<std::string>* overlapWith,
                                  const std::function<std::string(Random&)>& fresh) {
    std::vector<std::string> lines;
    lines.reserve(count);
    // A count of 0 gives an empty list and makes no draws.
    while (lines.size() < count) {
        std::string line;
        // Without overlapWith, the && skips this draw and the 1% one below, so list 1 consumes no
        // draws for these two tests.
        if (overlapWith && rnd.chance(0.30)) { // a line of the other list
            line = rnd.pick(*overlapWith);
            // About a third (35%) of the borrowed lines change case.
            if (rnd.chance(0.35))
                line = recased(line, rnd);
        } else if (overlapWith && rnd.chance(0.01)) { // the same without accents: not equal
            // Reached only when the 30% draw fails, so this is about 0.7% of list 2's lines.
            line = withoutAccents(rnd.pick(*overlapWith));
        } else if (!lines.empty() && rnd.chance(0.05)) { // a repeated line
            line = lines[rnd.below(lines.size())];
            if (rnd.chance(0.4))
                line = recased(line, rnd);
        } else if (rnd.chance(0.0005)) {
            // A blank line, for 0.05% of the lines still undecided at this point.
            line = "";
        } else {
            line = fresh(rnd);
            // look picks a case for 25 lines in each hundred: 12 lower, 6 upper and 7 title; the
            // rest keep their sentence case.
            const size_t look = rnd.below(100);
            if (look < 12)
                line = withCase(line, Case::Lower);
            else if (look < 18)
                line = withCase(line, Case::Upper);
            else if (look < 25)
                line = withCase(line, Case::Title);
            // Only fresh lines may end in a space, about 3 in 1000 of them.
            if (rnd.chance(0.003))
                line += " ";
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

// Builds the whole file in memory, then writes it at once; every line, the last and any blank one
// included, ends in LF.
void write(const std::filesystem::path& path, const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines) {
        text += l;
        text += '\n';
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // A failed open or write leaves the stream failed, so the flush check throws and main exits
    // with 1.
    if (!out.flush())
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> readWords(const std::string& path) {
    // Lines are taken as they are, a trailing carriage return included.
    std::ifstream in(path);
    std::vector<std::string> words;
    // Blank lines are skipped so they never become picks; an empty result throws, which keeps
    // below away from zero.
    for (std::string word; std::getline(in, word);)
        if (!word.empty())
            words.push_back(word);
    if (words.empty())
        throw std::runtime_error("no words in " + path);
    return words;
}

} // namespace

int main(int argc, char** argv) {
    // --words counts only as the first argument.
    const bool dictionary = argc > 1 && std::string(argv[1]) == "--words";
    // With --words, argv[2] is the word list and the folder moves to argv[3].
    const int first = dictionary ? 3 : 1; // the argument naming the folder
    // Without a folder argument there is nowhere to write.
    if (argc <= first) {
        std::cerr << "usage: bench_generate [--words <word list>] <dir> [lines] [seed]\n";
        return 2;
    }
    const std::filesystem::path dir = argv[first];
    // strtoull reads text that is not a number as 0, which writes two empty files.
    const size_t count = argc > first + 1 ? std::strtoull(argv[first + 1], nullptr, 10) : 1000000;
    // Lines and seed are optional; the defaults give one million lines from a fixed seed.
    const uint64_t seed = argc > first + 2 ? std::strtoull(argv[first + 2], nullptr, 10) : 20240611;
    try {
        // An existing folder is accepted as it is.
        std::filesystem::create_directories(dir);
        Random rnd(seed);
        // fresh defaults to phrase lines; --words swaps in dictionaryLine.
        std::function<std::string(Random&)> fresh = freshLine;
        std::vector<std::string> words;
        if (dictionary) {
            words = readWords(argv[2]);
            // The lambda holds words by reference; words outlives both makeList calls in this
            // block.
            fresh = [&words](Random& r) { return dictionaryLine(words, r); };
        }
        // List 1 comes first from the shared generator, and list 2 goes on drawing from it while
        // borrowing lines from list 1; swapping the two calls changes both files for a given seed.
        const auto list1 = makeList(count, rnd, nullptr, fresh);
        const auto list2 = makeList(count, rnd, &list1, fresh);
        const std::string name = dictionary ? "words" : "list";
        write(dir / (name + "1.txt"), list1);
        write(dir / (name + "2.txt"), list2);
    } catch (const std::exception& e) {
        std::cerr << "bench_generate: " << e.what() << "\n";
        return 1;
    }
    return 0;
}

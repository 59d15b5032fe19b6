// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Fenwright

#include "LinkTexts.h"

#include "ElementKinds.h"
#include "HtmlDocument.h"

#include "HtmlEscape.h"

#include <algorithm>
#include <array>

namespace quillmoor::pages {
namespace {

// Each phrase is the one a contact line of the language puts after its "write to" ("Schreiben Sie
// an …", "Napište na …"), in the case that place takes, so that it reads as part of the sentence
// as "this email address" does in English; the bracketed form is the language's everyday word
// for e-mail, as a mail header's name would read. The page for visitors without scripts says the
// same three things in each language, in the words its browsers and mail programs use for
// JavaScript, links and home pages. Sources of the phrases, by language:
// - en: the page mode's own English text.
// - de: Duden's spelling "E-Mail-Adresse"; accusative after "an".
// - fr: "adresse électronique" and "courriel", the terms the Commission d'enrichissement de la
//   langue française recommends (Journal officiel, 2003).
// - es: the Real Academia Española's "correo electrónico"; "correo" as everyday speech shortens it.
// - it, pt, nl: the terms of the languages' mail programs ("indirizzo email", "endereço de
//   e-mail", "e-mailadres"); Dutch writes "e-mail" with a hyphen (Woordenlijst).
// - pl: "adres e-mail", accusative after "na" (the same as the nominative).
// - cs: "e-mailová adresa", accusative after "na": "tuto e-mailovou adresu".
// - sv, da, nb, nn: "e-postadress", "e-mailadresse", "e-postadresse", "e-postadresse" (Språkrådet's
//   and Dansk Sprognævn's spellings), definite as "this" asks for.
// - fi: "sähköpostiosoite", illative after "kirjoita": "tähän sähköpostiosoitteeseen".
// - el: "διεύθυνση email", accusative after "σε".
// - tr: "e-posta adresi" (Türk Dil Kurumu's "e-posta"), dative after "yazın": "bu e-posta
// adresine".
// - ru, uk: "адрес электронной почты", "адреса електронної пошти", accusative after "на".
// - ar: "عنوان البريد الإلكتروني" with the demonstrative after the idafa, as Modern Standard Arabic
//   writes it.
// - fa: "نشانی ایمیل", the everyday term (the Academy's "رایانامه" is read less widely).
// - he: "כתובת הדוא״ל", with the Academy of the Hebrew Language's abbreviation "דוא״ל".
// - hi: "ईमेल पता", oblique case before "पर": "इस ईमेल पते".
// - ja, ko: "メールアドレス", "이메일 주소", as their mail programs name the field.
// - zh-Hans, zh-Hant: "电子邮件地址", "電子郵件地址", as their mail programs name the field.
// Each phrase stands whole, however long, in whatever script.
// clang-format off
constexpr std::array<LinkPhrases, 27> Table = {{
    {"en", "this email address", "email", false,
     "Email addresses hidden",
     "The email addresses on this site are hidden from programs that collect addresses. Turn on JavaScript in your browser, go back and click the link again: it then opens the address.",
     "Other ways to reach the people behind this site start on its home page."},
    {"de", "diese E-Mail-Adresse", "E-Mail", false,
     "E-Mail-Adressen verborgen",
     "Die E-Mail-Adressen dieser Website sind vor Programmen verborgen, die Adressen sammeln. Schalten Sie JavaScript in Ihrem Browser ein, gehen Sie zurück und klicken Sie den Link noch einmal an: Dann öffnet er die Adresse.",
     "Andere Wege zu den Menschen hinter dieser Website finden Sie auf ihrer Startseite."},
    {"fr", "cette adresse électronique", "courriel", false,
     "Adresses électroniques masquées",
     "Les adresses électroniques de ce site sont masquées aux programmes qui collectent des adresses. Activez JavaScript dans votre navigateur, revenez en arrière et cliquez de nouveau sur le lien : il ouvrira alors l’adresse.",
     "D’autres moyens de joindre les personnes derrière ce site se trouvent sur sa page d’accueil."},
    {"es", "esta dirección de correo electrónico", "correo", false,
     "Direcciones de correo ocultas",
     "Las direcciones de correo electrónico de este sitio están ocultas a los programas que recopilan direcciones. Active JavaScript en su navegador, vuelva atrás y pulse de nuevo el enlace: entonces abrirá la dirección.",
     "Encontrará otras formas de contactar con las personas de este sitio en su página de inicio."},
    {"it", "questo indirizzo email", "email", false,
     "Indirizzi email nascosti",
     "Gli indirizzi email di questo sito sono nascosti ai programmi che raccolgono indirizzi. Attivate JavaScript nel browser, tornate indietro e fate di nuovo clic sul link: allora aprirà l’indirizzo.",
     "Altri modi per contattare le persone dietro questo sito si trovano nella sua pagina iniziale."},
    {"pt", "este endereço de e-mail", "e-mail", false,
     "Endereços de e-mail ocultos",
     "Os endereços de e-mail deste site estão ocultos dos programas que recolhem endereços. Ative o JavaScript no navegador, volte e clique novamente no link: ele então abrirá o endereço.",
     "Outras formas de falar com as pessoas por trás deste site estão na sua página inicial."},
    {"nl", "dit e-mailadres", "e-mail", false,
     "E-mailadressen verborgen",
     "De e-mailadressen op deze site zijn verborgen voor programma’s die adressen verzamelen. Zet JavaScript aan in uw browser, ga terug en klik opnieuw op de link: dan opent hij het adres.",
     "Andere manieren om de mensen achter deze site te bereiken vindt u op de startpagina."},
    {"pl", "ten adres e-mail", "e-mail", false,
     "Adresy e-mail ukryte",
     "Adresy e-mail na tej stronie są ukryte przed programami, które zbierają adresy. Włącz JavaScript w przeglądarce, wróć i kliknij link ponownie: wtedy otworzy adres.",
     "Inne sposoby kontaktu z osobami prowadzącymi tę stronę znajdziesz na stronie głównej."},
    {"cs", "tuto e-mailovou adresu", "e-mail", false,
     "E-mailové adresy skryté",
     "E-mailové adresy na tomto webu jsou skryté před programy, které sbírají adresy. Zapněte v prohlížeči JavaScript, vraťte se zpět a klikněte na odkaz znovu: pak adresu otevře.",
     "Další způsoby, jak kontaktovat lidi za tímto webem, najdete na jeho úvodní stránce."},
    {"sv", "den här e-postadressen", "e-post", false,
     "E-postadresser dolda",
     "E-postadresserna på den här webbplatsen är dolda för program som samlar in adresser. Slå på JavaScript i webbläsaren, gå tillbaka och klicka på länken igen: då öppnar den adressen.",
     "Andra sätt att nå personerna bakom webbplatsen finns på dess startsida."},
    {"da", "denne e-mailadresse", "e-mail", false,
     "E-mailadresser skjult",
     "E-mailadresserne på dette websted er skjult for programmer, der indsamler adresser. Slå JavaScript til i din browser, gå tilbage og klik på linket igen: så åbner det adressen.",
     "Andre måder at kontakte folkene bag webstedet på finder du på forsiden."},
    {"nb", "denne e-postadressen", "e-post", false,
     "E-postadresser skjult",
     "E-postadressene på dette nettstedet er skjult for programmer som samler inn adresser. Slå på JavaScript i nettleseren, gå tilbake og klikk på lenken igjen: da åpner den adressen.",
     "Andre måter å nå folkene bak nettstedet på finner du på forsiden."},
    {"nn", "denne e-postadressa", "e-post", false,
     "E-postadresser gøymde",
     "E-postadressene på denne nettstaden er gøymde for program som samlar inn adresser. Slå på JavaScript i nettlesaren, gå tilbake og klikk på lenkja igjen: då opnar ho adressa.",
     "Andre måtar å nå folka bak nettstaden på finn du på framsida."},
    {"fi", "tähän sähköpostiosoitteeseen", "sähköposti", false,
     "Sähköpostiosoitteet piilotettu",
     "Tämän sivuston sähköpostiosoitteet on piilotettu osoitteita kerääviltä ohjelmilta. Ota JavaScript käyttöön selaimessa, palaa takaisin ja napsauta linkkiä uudelleen: silloin se avaa osoitteen.",
     "Muita tapoja tavoittaa sivuston takana olevat ihmiset löydät sen etusivulta."},
    {"el", "αυτή τη διεύθυνση email", "email", false,
     "Κρυμμένες διευθύνσεις email",
     "Οι διευθύνσεις email αυτού του ιστότοπου είναι κρυμμένες από προγράμματα που συλλέγουν διευθύνσεις. Ενεργοποιήστε τη JavaScript στο πρόγραμμα περιήγησης, επιστρέψτε και πατήστε ξανά τον σύνδεσμο· τότε θα ανοίξει τη διεύθυνση.",
     "Άλλους τρόπους επικοινωνίας με τους ανθρώπους πίσω από τον ιστότοπο θα βρείτε στην αρχική του σελίδα."},
    {"tr", "bu e-posta adresine", "e-posta", false,
     "E-posta adresleri gizli",
     "Bu sitedeki e-posta adresleri, adres toplayan programlardan gizlenmiştir. Tarayıcınızda JavaScript’i açın, geri dönün ve bağlantıya yeniden tıklayın: o zaman adresi açar.",
     "Sitenin arkasındaki kişilere ulaşmanın başka yollarını ana sayfasında bulabilirsiniz."},
    {"ru", "этот адрес электронной почты", "эл. почта", false,
     "Адреса электронной почты скрыты",
     "Адреса электронной почты на этом сайте скрыты от программ, собирающих адреса. Включите JavaScript в браузере, вернитесь назад и снова нажмите на ссылку: тогда она откроет адрес.",
     "Другие способы связаться с людьми, которые стоят за сайтом, вы найдёте на его главной странице."},
    {"uk", "цю адресу електронної пошти", "ел. пошта", false,
     "Адреси електронної пошти приховано",
     "Адреси електронної пошти на цьому сайті приховано від програм, що збирають адреси. Увімкніть JavaScript у браузері, поверніться назад і знову натисніть посилання: тоді воно відкриє адресу.",
     "Інші способи зв’язатися з людьми, які стоять за сайтом, ви знайдете на його головній сторінці."},
    {"ar", "عنوان البريد الإلكتروني هذا", "البريد الإلكتروني", true,
     "عناوين البريد الإلكتروني مخفية",
     "عناوين البريد الإلكتروني في هذا الموقع مخفية عن البرامج التي تجمع العناوين. فعّل JavaScript في متصفحك، ثم ارجع وانقر الرابط مرة أخرى: سيفتح العنوان عندئذ.",
     "تجد طرقًا أخرى للتواصل مع القائمين على هذا الموقع في صفحته الرئيسية."},
    {"fa", "این نشانی ایمیل", "ایمیل", true,
     "نشانی‌های ایمیل پنهان است",
     "نشانی‌های ایمیل این وب‌سایت از برنامه‌هایی که نشانی جمع می‌کنند پنهان شده‌اند. JavaScript را در مرورگر خود روشن کنید، برگردید و دوباره روی پیوند کلیک کنید: آنگاه پیوند نشانی را باز می‌کند.",
     "راه‌های دیگر تماس با گردانندگان این وب‌سایت را در صفحهٔ اصلی آن می‌یابید."},
    {"he", "כתובת הדוא״ל הזו", "דוא״ל", true,
     "כתובות הדוא״ל מוסתרות",
     "כתובות הדוא״ל באתר זה מוסתרות מפני תוכנות שאוספות כתובות. הפעילו JavaScript בדפדפן, חזרו אחורה ולחצו שוב על הקישור: אז הוא יפתח את הכתובת.",
     "דרכים נוספות ליצור קשר עם האנשים שמאחורי האתר תמצאו בדף הבית שלו."},
    {"hi", "इस ईमेल पते", "ईमेल", false,
     "ईमेल पते छिपाए गए हैं",
     "इस साइट के ईमेल पते, पते इकट्ठा करने वाले प्रोग्रामों से छिपाए गए हैं। अपने ब्राउज़र में JavaScript चालू करें, वापस जाएँ और लिंक पर फिर से क्लिक करें: तब वह पता खोलेगा।",
     "इस साइट के पीछे के लोगों से संपर्क करने के दूसरे तरीके इसके मुखपृष्ठ पर मिलेंगे।"},
    {"ja", "このメールアドレス", "メール", false,
     "メールアドレスは隠されています",
     "このサイトのメールアドレスは、アドレスを収集するプログラムから隠されています。ブラウザーで JavaScript を有効にし、前のページに戻ってもう一度リンクをクリックしてください。リンクがアドレスを開きます。",
     "このサイトの運営者へのその他の連絡方法は、トップページをご覧ください。"},
    {"ko", "이 이메일 주소", "이메일", false,
     "이메일 주소가 숨겨져 있습니다",
     "이 사이트의 이메일 주소는 주소를 수집하는 프로그램으로부터 숨겨져 있습니다. 브라우저에서 JavaScript를 켜고 이전 페이지로 돌아가 링크를 다시 클릭하세요. 그러면 링크가 주소를 엽니다.",
     "이 사이트 운영자에게 연락하는 다른 방법은 홈페이지에서 찾을 수 있습니다."},
    {"zh-Hans", "此电子邮件地址", "电子邮件", false,
     "电子邮件地址已隐藏",
     "本网站的电子邮件地址已对收集地址的程序隐藏。请在浏览器中启用 JavaScript，返回上一页并再次点击链接，链接随即会打开该地址。",
     "联系本网站人员的其他方式请见其首页。"},
    {"zh-Hant", "此電子郵件地址", "電子郵件", false,
     "電子郵件地址已隱藏",
     "本網站的電子郵件地址已對收集地址的程式隱藏。請在瀏覽器中啟用 JavaScript，返回上一頁並再次點擊連結，連結隨即會開啟該地址。",
     "聯絡本網站人員的其他方式請見其首頁。"},
    // Norwegian without a written standard named reads Bokmål, as most of it is written.
    {"no", "denne e-postadressen", "e-post", false,
     "E-postadresser skjult",
     "E-postadressene på dette nettstedet er skjult for programmer som samler inn adresser. Slå på JavaScript i nettleseren, gå tilbake og klikk på lenken igjen: da åpner den adressen.",
     "Andre måter å nå folkene bak nettstedet på finner du på forsiden."},
}};
// clang-format on

std::vector<std::string> subtagsOf(std::string_view tag)
{
    std::vector<std::string> subtags;
    const std::string lower = asciiLowercase(tag);
    std::size_t start = 0;
    while (start <= lower.size()) {
        const std::size_t end = std::min(lower.find_first_of("-_", start), lower.size());
        subtags.push_back(lower.substr(start, end - start));
        start = end + 1;
    }
    return subtags;
}

// The table's name for a tag's language: its primary language, and for Chinese its script,
// written or told by the region.
std::string tableLanguage(std::string_view tag)
{
    const std::vector<std::string> subtags = subtagsOf(trimmedHtmlSpace(tag));
    const std::string& primary = subtags.front();
    if (primary == "zh") {
        for (std::size_t k = 1; k < subtags.size(); ++k) {
            if (subtags[k] == "hant" || subtags[k] == "tw" || subtags[k] == "hk" ||
                subtags[k] == "mo") {
                return "zh-Hant";
            }
            if (subtags[k] == "hans") {
                break;
            }
        }
        return "zh-Hans";
    }
    // Hebrew's tag before 1989.
    return primary == "iw" ? "he" : primary;
}

// Whether a chosen text's tag covers a place's: the same, or a prefix of it at a subtag's end.
bool covers(std::string_view chosen, std::string_view place)
{
    const std::string a = asciiLowercase(chosen);
    const std::string b = asciiLowercase(trimmedHtmlSpace(place));
    return b == a || (b.size() > a.size() && b.starts_with(a) && (b[a.size()] == '-'));
}

std::string forEncoding(std::string_view html, PageEncoding encoding)
{
    return encoding == PageEncoding::Utf8 ? withUtf8Characters(html)
                                          : withCharacterReferences(html);
}

} // namespace

std::span<const LinkPhrases> linkPhrasesTable()
{
    return Table;
}

const LinkPhrases* linkPhrasesFor(std::string_view languageTag)
{
    if (!isLanguageTag(trimmedHtmlSpace(languageTag))) {
        return nullptr;
    }
    const std::string language = tableLanguage(languageTag);
    const auto found = std::find_if(Table.begin(), Table.end(), [&](const LinkPhrases& entry) {
        return entry.language == language;
    });
    return found == Table.end() ? nullptr : &*found;
}

void LinkTexts::setForEveryPlace(std::string html)
{
    m_everyPlace = std::move(html);
    m_hasEveryPlace = true;
}

void LinkTexts::setForLanguage(std::string languageTag, std::string html)
{
    m_byLanguage.push_back({std::move(languageTag), std::move(html)});
}

LinkText LinkTexts::forPlace(std::string_view language, bool bracketed, PageEncoding encoding) const
{
    // The most particular choice for the place: "pt-BR" before "pt".
    const Chosen* chosen = nullptr;
    for (const Chosen& choice : m_byLanguage) {
        if (covers(choice.language, language) &&
            (chosen == nullptr || choice.language.size() > chosen->language.size())) {
            chosen = &choice;
        }
    }
    if (chosen != nullptr) {
        return {forEncoding(chosen->html, encoding), {}};
    }
    if (m_hasEveryPlace) {
        return {forEncoding(m_everyPlace, encoding), {}};
    }
    const LinkPhrases* phrases = linkPhrasesFor(language);
    const bool english = phrases == nullptr;
    if (english) {
        phrases = &Table.front();
    }
    LinkText text{forEncoding(bracketed ? phrases->bracketed : phrases->running, encoding), {}};
    // Where the place's language is known and is not English, its English text says so, as a
    // screen reader needs to read it in English.
    if (english && !trimmedHtmlSpace(language).empty() && tableLanguage(language) != "en") {
        text.markedLanguage = "en";
    }
    return text;
}

std::string documentLanguage(std::string_view page)
{
    const HtmlDocument document(page);
    for (const GumboNode* node : childrenOf(document.root())) {
        if (node->type == GUMBO_NODE_ELEMENT && node->v.element.tag == GUMBO_TAG_HTML) {
            if (const auto language = languageOf(node->v.element)) {
                return std::string(*language);
            }
        }
    }
    return std::string(declaredLanguage(document.root()).value_or(""));
}

bool isLanguageTag(std::string_view text)
{
    const std::vector<std::string> subtags = subtagsOf(text);
    const auto letters = [](const std::string& subtag) {
        return std::all_of(subtag.begin(), subtag.end(),
                           [](char c) { return c >= 'a' && c <= 'z'; });
    };
    if (subtags.front().size() < 2 || subtags.front().size() > 3 || !letters(subtags.front()) ||
        text.find('_') != std::string_view::npos) {
        return false;
    }
    return std::all_of(subtags.begin() + 1, subtags.end(), [](const std::string& subtag) {
        return !subtag.empty() && subtag.size() <= 8 &&
               std::all_of(subtag.begin(), subtag.end(),
                           [](char c) { return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9'); });
    });
}

} // namespace quillmoor::pages

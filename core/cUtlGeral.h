#pragma once
// General utility procedures shared by every library. The class is
// stateless; callers create an instance where they need one.
//
// Several files implement it (cUtlGeral*.cpp), grouped by subject; keep the
// declarations below in the same groups.

#include <rt/Date.h>
#include <rt/Object.h>
#include <rt/Variant.h>

#include <cstdint>
#include <string>
#include <string_view>

namespace ado { class Field; }

class cUtlGeral : public rt::Object {
public:
    // --- Replication switches and the registration replication call ---

    // Calls the server function replica_cadastro for the first company
    // marked envia_cadastros = 1; false when there is none or on a failure.
    bool DisparaReplicacaoCadastro();
    // Key "3" equals 1 (a value of 2 still writes Replicacao rows).
    bool VerificaseTrabalhacomReplicacao();
    // Key "4": the store's key prefix under replication.
    uint8_t RetornaAcrescimoSeqReplicacao();

    // --- SQL values and dates ---
    // Values reach SQL as literals (the executed text is also the replicated
    // text). Delimiter mode 1: value then xString1 (a separator); mode 2:
    // xString1 then value (a key such as "codigo = "). Every text goes
    // through preparaTexto.

    std::string sqlNumero(std::string_view statement, int32_t xDelimitador, std::string_view xString1,
                          const rt::Variant& xString2);
    void sqlNumero1(std::string& statement, int32_t xDelimitador, std::string_view xString1,
                    const rt::Variant& xString2);
    std::string sqlTexto(std::string_view statement, int32_t xDelimitador, std::string_view pchave,
                         const rt::Variant& pchave1);
    void sqlTexto1(std::string& statement, int32_t xDelimitador, std::string_view pchave,
                   const rt::Variant& pchave1);
    // Any mode other than 1 counts as 2.
    std::string sqlValor(std::string_view statement, int32_t delimitador, std::string_view pleitura,
                         const rt::Variant& pvalor);
    void sqlValor1(std::string& statement, int32_t delimitador, std::string_view pleitura,
                   const rt::Variant& pvalor);
    // pData: a date, or a date text in the workstation's format; "00:00:00"
    // is written as Null. Returns the statement as a text variant (Empty for
    // an unknown mode).
    rt::Variant sqlData(std::string_view statement, int32_t pDelimitador, std::string_view pString,
                        const rt::Variant& pData);
    rt::Variant sqlData1(std::string& statement, int32_t pDelimitador, std::string_view pString,
                         const rt::Variant& pData);
    // Only a boolean or a number (written bare, True/False or digits);
    // anything else raises 13. Always value, then xString1.
    std::string sqlBoolean(std::string_view statement, int32_t xDelimitador, std::string_view xString1,
                           const rt::Variant& xString2);
    void sqlBoolean1(std::string& statement, int32_t xDelimitador, std::string_view xString1,
                     const rt::Variant& xString2);

    // 'yyyy-mm-dd', or "Null" for "00:00:00" and for what is not a date.
    rt::Variant FormataData(const rt::Variant& Data);
    std::string preparaData(const rt::Date& xData);
    // The one quoting procedure: quotes doubled, then quoted; the exact text
    // "Null" stays the bare word Null.
    std::string preparaTexto(std::string_view xTexto);
    // "#######0.0000000" with a point under every regional setting; a value
    // that is not numeric is first replaced by 0 in the caller's variable.
    rt::Variant fValidaValor2(rt::Variant& valor_x);
    rt::Variant EnviaBanco(const rt::Variant& xvalor);
    rt::Variant RetiraAspaSimples(const rt::Variant& x_campo);

    rt::Variant VerificaNulo(ado::Field& Campo);
    rt::Variant TrataNulos(const rt::Variant& xvalor, bool bolData);
    std::string RecebeData(const rt::Date& pData);
    rt::Date EnviaData(const rt::Variant& pData);
    std::string ChecaData(const rt::Variant& pData);

    // The decimal literal of a number ("1234.5000000"), regional settings
    // aside.
    static std::string LiteralDecimal(const rt::Variant& valor);

    // --- Numbers, masks and texts ---

    // --- Amount in words, calendar and interest ---

    // --- Log-in values, screens, registry, XML and lookups ---

    // --- Dynamic objects and tax-kind descriptions ---
};

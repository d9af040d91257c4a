#include "ProposalNote.h"

#include "ProfileText.h"

#include <QCoreApplication>

namespace morvane::fill {

namespace {

// The texts of this file, translated as one context.
class Texts
{
    Q_DECLARE_TR_FUNCTIONS(morvane::fill::ProposalNote)
};

} // namespace

QString ProposalNote(const profile::FieldProposal& proposal)
{
    const QString evidence = profileqt::FromProfileText(proposal.evidence);
    switch (proposal.source) {
    case profile::ProposalSource::Name:
        return Texts::tr("由名称“%1”找到").arg(evidence);
    case profile::ProposalSource::Autocomplete:
        return Texts::tr("由自动填写属性“%1”找到").arg(evidence);
    case profile::ProposalSource::Id:
        return Texts::tr("由 id“%1”找到").arg(evidence);
    case profile::ProposalSource::Words:
        return Texts::tr("由词“%1”找到").arg(evidence);
    case profile::ProposalSource::Label:
        return Texts::tr("由标签“%1”找到").arg(evidence);
    }
    return {};
}

} // namespace morvane::fill
